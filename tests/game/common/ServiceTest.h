#pragma once

#include "Classes/common/ProcessState.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "tests/game/GameTest.h"

/// For tests of the rules and services, which need a save and the content but no scene.
class ServiceTest : public GameTest {
protected:
    /// Takes the shipped content away and leaves this one table in its place.
    void onlyTable(const std::string& name, const engine::ValueMap& table) {
        const std::string assets = host.writableDir() + "/assets/";
        engine::files::setRoots(assets, host.writableDir());
        engine::writeValueMap(table, assets + name);
        common::resetProcessState();
    }

    static void download(const std::string& name, std::string_view bytes = "") {
        engine::files::write(engine::files::writablePath() + name, bytes);
    }
};
