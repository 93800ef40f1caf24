#pragma once

#include <optional>

#include "Classes/common/Layouts.h"
#include "Classes/scenes/stage/Horror.h"
#include "Classes/scenes/stage/Interior.h"
#include "Classes/scenes/stage/Sky.h"

class MainScene;
class MovieCharacter;

/// What sets one stage apart from the others, short of its behaviour.
struct StageTraits {
    std::span<const Interior::Slot> slots;
    Sky::Night night;
    CharaId movieCharacterId;
    int firstHorrorNoise;
    int lastHorrorNoise;
    /// Whether entering logs how many cats the room data lists.
    bool logsCatCount = false;
};

/// What Main1, Main2 and Main3 have in common: the sky, the interior, the cats with their paw prints and
/// hunger marks, and the movie character. Its parent is the play scene.
class StageLayer : public engine::Layer {
public:
    ~StageLayer() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    /// Dresses the slots with the placed items and switches their effects.
    void setInterior();
    /// Brings the sky and the hunger marks up to date.
    void setTimeDivisionImage();
    /// Follows the time; runs every half minute.
    virtual void updateStageChange(float);

    void subStageTouchEvent(engine::Button& sender);
    void openCharacter(engine::Ref* sender);
    void updateInteriorItemCallback();
    void screenShotStart();
    void savedScreenShotCallback();

protected:
    virtual const StageTraits& traits() const = 0;
    /// Starts and stops what particular items do; runs whenever the slots have been dressed.
    virtual void switchItemEffects() {}
    /// Starts the horrors that greet the player, once a visit.
    virtual void startHorrors() = 0;

    MainScene& playScene() const;
    /// A picture of the stage.
    template <class T = engine::Node>
    T& prop(std::string_view name) const {
        return child("imgSky").child<T>(name);
    }
    bool isPlaced(std::string_view category, int itemNo) const;
    /// In horror mode, has the figure creep to `x` on that percentage of the visits.
    void maybeSlideInFigure(int percent, float x);

private:
    void addResident(const CharaInfo& cat);
    void placeCat(const CharaInfo& cat);
    void markHungryCats();

    /// 0 until the layer has entered.
    StageNo stageNo_ = 0;
    std::optional<Sky> sky_;
    std::optional<Interior> interior_;
    horror::Noises* noises_ = nullptr;
    MovieCharacter* movieCharacter_ = nullptr;
    engine::Node* buttons_ = nullptr;
    engine::Node* characters_ = nullptr;
    std::vector<std::pair<CharaId, engine::Node*>> hungerMarks_;
};

/// Logs "Main1::method" and so on for a handler of `part`, an unseen node that works a piece of the stage.
void traceOnStage(const engine::Node& part, std::string_view method);

/// Makes a stage from its layout, "res/<Class>Adv.csb".
template <class Stage>
struct StageCreator {
    static engine::RefPtr<Stage> createLayer() {
        return common::LayoutReader<Stage>::load("res/" + common::nameOf(typeid(Stage)) + "Adv.csb");
    }
};
