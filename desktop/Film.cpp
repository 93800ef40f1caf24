/*
 * Plays a scripted video over the game. play() lays a Film on the overlay, and onEnter() reads the
 * property list and gives each node named there its steps as one sequence. The actors run side by
 * side, while a timer of the script's own length leads to finish(). The end and the skip button
 * both go through close(), which tells the game that the video is gone.
 */
#include "desktop/Film.h"

#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/PropertyList.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kPictureSeconds = 0.1f;

/// Shows the pictures in turn, over and over, for that long.
ActionPtr cycle(const ValueVector& pictures, float seconds) {
    // A step of 1 second over 3 pictures makes 10 rows, 0 1 2 0 1 2 0 1 2 0, so the last round may
    // be cut short.
    std::vector<Animation::Row> rows(std::lround(seconds / kPictureSeconds));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].picture = pictures[i % pictures.size()].asString();
    return act::animate(Animation::create(rows, kPictureSeconds, Animation::End::KeepsLastFrame));
}

ActionPtr actionOf(const ValueMap& step) {
    const float seconds = step.at("seconds").asFloat();
    // The parts run at once. The delay gives the step its full length even when it holds nothing
    // but a voice, whose call takes no time.
    auto parts = act::listOf(act::delay(seconds));
    if (const Value* to = step.find("to")) {
        const Vec2 place{to->asVector().at(0).asFloat(), to->asVector().at(1).asFloat()};
        parts.push_back(
            act::jumpTo(seconds, place, step.get("jump", 0).asFloat(), step.get("jumps", 1).asInt()));
    }
    if (const Value* pictures = step.find("pictures")) parts.push_back(cycle(pictures->asVector(), seconds));
    if (const Value* opacity = step.find("opacity")) parts.push_back(act::fadeTo(seconds, opacity->asInt()));
    if (const Value* voice = step.find("voice"))
        // The film's own sound, which the game's holds back while it plays.
        parts.push_back(
            act::call([key = voice->asString()] { audio::play(common::Sounds::getVoicePath(key)); }));
    return act::spawn(std::move(parts));
}

}  // namespace

void Film::play() { Director::instance().overlay().addChild(make<Film>("res/DesktopFilm.csb")); }

void Film::onEnter() {
    Cover::onEnter();
    bind(layout().child<Button>("btnSkip"), &Film::close);

    const ValueMap script = readValueMap("infos/DesktopFilm.plist");
    for (const auto& [name, part] : script.at("actors").asMap()) {
        std::vector<ActionPtr> steps;
        for (const Value& step : part.asVector()) steps.push_back(actionOf(step.asMap()));
        layout().child(name).runAction(act::sequence(std::move(steps)));
    }
    // In the next frame, since on a phone no report comes before the call that starts the video has returned.
    runAfter(0, Ext::movieStartPlaying);
    // This length ends the film, whatever the actors' steps add up to.
    runAfter(script.at("seconds").asFloat(), [this] { finish(); });
}

void Film::finish() {
    // Reported before close(), so that the game hears of the finish ahead of the closing.
    Ext::movieFinishedPlaying();
    close();
}

void Film::close() {
    removeFromParent();
    Ext::movieAdClose();
}

}  // namespace desktop
