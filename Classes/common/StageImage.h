#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"

namespace common {

/// "daytime", "evening" or "night", as image entries and the stages' layouts call the times of day.
const char* timeKey(TimeDivision division);

/// The item placed in a category of a stage; the default one when the category lacks the saved one.
int placedItem(StageNo stageNo, std::string_view category);

/// One entry of the room data's "imgs" and "zoomImgs": a picture that may follow the time of day or the item
/// that the player has placed.
class StageImage {
public:
    /// Who shows the picture. Each has its own way from the placed item to the path.
    enum class View {
        Stage,     ///< "values", then the item's "pathNo".
        SubStage,  ///< "values". Only here is there a "horror_anpan".
        CloseUp,   ///< "explicitlyImgPath".
    };

    explicit StageImage(const engine::Value& entry);

    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }
    /// Whether the picture is that of the item placed in the category `name()`.
    bool isCollection() const { return type_ == "collection"; }
    bool followsTime() const { return type_ == "time" || type_ == "timeMulti"; }
    /// Whether the picture is a sub stage's horror figure, which starts hidden.
    bool isHorrorFigure() const { return type_ == "horror_anpan"; }

    /// The files or frames to show, lowest first; none for a type that the view does not know.
    std::vector<std::string> paths(View view, StageNo stageNo, TimeDivision division) const;

private:
    std::string itemPath(View view, StageNo stageNo) const;
    int substitute(int itemNo) const;

    engine::ValueMap entry_;
    std::string name_;
    std::string type_;
    engine::Value imgPath_;
};

}  // namespace common
