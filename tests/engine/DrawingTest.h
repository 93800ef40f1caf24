/*
 * Prepares a scene test for drawing. The constructor writes a picture, a font of one glyph and a
 * sheet with the frames "red" and "green" before a test's body runs, so tests can load them by
 * their "res/" names. A test then puts nodes into the running scene with `place` and reads the
 * drawn result with `colorAt`, which counts y upwards from the bottom of the screen.
 */
#pragma once

#include "engine/storage/PropertyList.h"
#include "tests/engine/SceneTest.h"

/// An empty scene, with a picture, a font and a sheet to draw in it.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        writePicture("res/flag.png", 100, 40, kRed, kGreen);
        writePicture("res/glyphs.png", 20, 10, kWhite, kWhite);
        engine::files::write(
            path("res/block.fnt"),
            "common lineHeight=20 base=15\npage id=0 file=\"glyphs.png\"\n"
            "char id=29483 x=0 y=0 width=10 height=10 xoffset=1 yoffset=5 xadvance=12 page=0\n");
        // `x` is the left edge of a 40 by 40 cut: 0 takes columns 0 to 39 and 60 takes 60 to 99,
        // so the middle 20 columns belong to neither frame.
        const auto frame = [](int x) {
            return engine::ValueMap{{"rect", engine::ValueVector{x, 0, 40, 40}},
                                    {"offset", engine::ValueVector{40, 0}},
                                    {"size", engine::ValueVector{80, 80}}};
        };
        const engine::ValueMap page{{"image", "flag.png"},
                                    {"density", 2},
                                    {"frames", engine::ValueMap{{"red", frame(0)}, {"green", frame(60)}}}};
        engine::writeValueMap({{"pages", engine::ValueVector{page}}}, path("res/sheet.plist"));
    }

    /// The colour at a point of the scene.
    std::uint32_t colorAt(int x, int y) { return host.screen().at(x, 1135 - y); }

    // Returns the node as the scene holds it, so a caller may pass a temporary pointer.
    template <class T>
    T& place(const engine::RefPtr<T>& node, engine::Vec2 position) {
        node->setPosition(position);
        return scene().addChild(node);
    }
};
