#pragma once

#include "Classes/common/GameTypes.h"
#include "Classes/common/Layouts.h"
#include "engine/base/Value.h"
#include "engine/render/Sprite.h"

class MainScene;

/// The strip below the stage: a nearer view of one of its three sub stages, with the cats that live there,
/// their bowls, and the button that opens the close-up of the cat tapped last.
class SubLayer : public common::TracedLayer<SubLayer> {
public:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    /// Shows the saved sub stage, unless it is shown already.
    void setSubLayer();
    /// Shows it afresh, with the items and the cats as they are now.
    void rebuild();
    /// "imgZoomButtonBg", which a screenshot leaves out.
    engine::Node& zoomButton() const { return child("imgBase").child("imgZoomButtonBg"); }

private:
    MainScene& scene() const;
    void showPictures();
    void showCats();
    void runHorrorFigure();
    void setSelectedZoomIcon(engine::Ref* cat);
    void zoomTouchEvent();
    void updateInteriorItemCallback() { rebuild(); }

    engine::Node* base_ = nullptr;
    /// 0 while there is none.
    SubLayerNo shownSubLayerNo_ = 0;
    CharaId selectedCat_ = 0;
};

using SubLayerReader = common::LayoutReader<SubLayer>;
using SubLayerCreator = common::LayoutCreator<SubLayer>;
