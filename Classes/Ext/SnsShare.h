#pragma once

#include <string>

namespace Ext {

/// Where a share goes. The numbers are saved by the Java side.
enum class ShareTarget { Twitter, Facebook, Line, Screenshot, StoreUrl };

/// Hands texts and pictures to the Java activity for sharing.
namespace SnsShare {

/// Opens the share sheet, whose end the activity reports through a native callback. False when the call
/// could not be made or the target is unknown: no such report follows then.
bool showShareDialog(const std::string& text, ShareTarget target);
void showScreenShotWaitDialog();

void showTweetDialog(const std::string& text);
void showFbDialog(const std::string& text);
void showLineDialog(const std::string& text);

void showTweetDialog(const std::string& text, const std::string& image);
void showFbDialog(const std::string& text, const std::string& image);
void showLineDialog(const std::string& text, const std::string& image);

// The activity has no way to post through an app of the caller's choice, so these two do nothing.
inline void showTweetDialog(const std::string& /*text*/, const std::string& /*image*/,
                            const std::string& /*app*/) {}
inline void showFbDialog(const std::string& /*text*/, const std::string& /*image*/,
                         const std::string& /*app*/) {}

}  // namespace SnsShare
}  // namespace Ext
