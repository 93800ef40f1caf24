/*
 * Passes texts, and optionally the path or name of a picture, to the Java activity together with a
 * string that tells it the target app. Text-only and picture shares use different Java methods,
 * and the picture ones all go through post.
 */
#include "Classes/Ext/SnsShare.h"

#include "Classes/Ext/Activity.h"
#include "engine/base/Log.h"

using namespace engine;

namespace Ext::SnsShare {
namespace {

constexpr char kTwitter[] = "twitter.android";
constexpr char kFacebook[] = "facebook.katana";
constexpr char kLine[] = "line.android";

bool post(const std::string& text, const std::string& image, const char* app) {
    return Activity::call("snsPost", {text, image, app});
}

}  // namespace

bool showShareDialog(const std::string& text, ShareTarget target) {
    // The order must follow ShareTarget, because the enum value is the index: Screenshot is 3 and
    // picks "screenshot".
    constexpr const char* kTargets[] = {kTwitter, kFacebook, kLine, "screenshot", "store_url"};
    const auto index = static_cast<std::size_t>(target);
    // The range check comes first, so an unknown target never reads past the table. A negative
    // value turns into a huge index and fails it too.
    return index < std::size(kTargets) && Activity::call("showShareDialog", {text, kTargets[index]});
}

void showScreenShotWaitDialog() { Activity::call("showScreenShotWaitDialog"); }

void showTweetDialog(const std::string& text) { Activity::call("showShareDialogJava", {text, kTwitter}); }
void showFbDialog(const std::string& text) { Activity::call("showShareDialogJava", {text, kFacebook}); }
void showLineDialog(const std::string& text) { Activity::call("showLineDialog", {text, kLine}); }

void showTweetDialog(const std::string& text, const std::string& image) {
    // The result only chooses the log line; the caller does not learn whether the call was made.
    if (post(text, image, "com.twitter")) {
        log("snsPost found method %s", image.c_str());
    } else {
        log("snsPost not found");
    }
}

void showFbDialog(const std::string& text, const std::string& image) {
    post(text, image, "com.facebook.katana");
}
void showLineDialog(const std::string& text, const std::string& image) { post(text, image, kLine); }

}  // namespace Ext::SnsShare
