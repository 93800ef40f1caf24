#pragma once

#include <optional>

#include "Classes/characters/CatRules.h"
#include "Classes/characters/HeartGauge.h"
#include "Classes/common/GameTypes.h"
#include "engine/ui/Button.h"

/// The visiting cat that no tap unlocks: it offers videos, and each one watched fills its heart. This unseen
/// node works the layout's group "movieCharacter".
class MovieCharacter : public engine::Node {
public:
    static engine::RefPtr<MovieCharacter> create(engine::Node& group, CharaId charaId);
    void onEnter() override;

    /// Shows the cat on half of the visits at which it has a video to offer, and hides it otherwise.
    void appearByChance();

    void setHearts();
    void setHeartsAnime();
    void updateHearts(float);
    void updateHeartPlusAnime(float);
    void setPoints(int level) { gauge_->lightLamps(level); }
    void charaMovieFinishCallback();
    void movieFinishCallback();

private:
    int views() const;
    void movieCharacterTouchEvent();
    void takeLeave(cats::Closeness reached);

    CharaId charaId_ = 0;
    engine::Node* group_ = nullptr;
    engine::Node* cat_ = nullptr;
    engine::Node* surprise_ = nullptr;
    std::optional<HeartGauge> gauge_;
    float targetPercent_ = 0;
};
