#pragma once

#include "tools/bake/world/Downloads.h"
#include "tools/bake/world/Views.h"

namespace bake {

/// The rectangle of the stage that a prop's node covers. Pictures that change all have this size, so that the
/// node's children stay put.
Box nodeBox(const Prop& prop);

/// The file that a prop with a drawing shows before the stage is dressed.
std::string firstPicture(const Stage& stage, const Backdrop& backdrop);

// These plan the pictures of one view and return the "imgs" by which the room table finds them.
Json planMainPictures(Plan& plan, const Stage& stage);
Json planSubPictures(Plan& plan, const Stage& stage, const SubStage& sub);
Json planCloseUpPictures(Plan& plan, const Stage& stage, const Resident& cat, Downloads& downloads);

}  // namespace bake
