/*
 * Stands in on the desktop for the Java side and the ad module that the game calls. The
 * constructor registers the object for both roles and the destructor withdraws it. Calls by method
 * name enter through callStatic(), which answers the queries itself and leaves the actions to
 * perform(); the ad module's own methods end in the same banner and card code. The banner is kept
 * in the Director's overlay and found there by name, while the browser and the clipboard are
 * reached through the Shell given at construction.
 */
#include "desktop/Activity.h"

#include <cstdlib>

#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/Common.h"
#include "Classes/common/Settings.h"
#include "desktop/Film.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Chance.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace desktop {
namespace {

constexpr char kBannerName[] = "banner";
constexpr char kBannerLayout[] = "res/DesktopBanner.csb";

// Null until loadBanner() has added it.
Node* banner() { return Director::instance().overlay().findChild(kBannerName); }

void loadBanner() {
    // Both the Java call and createBanner() lead here; a repeated request keeps the banner there
    // is, with its visibility.
    if (banner()) return;
    auto& layout = Director::instance().overlay().addChild(loadLayout(kBannerLayout));
    layout.setName(kBannerName);
    layout.setZ(-1);  // below the covers
}

// Before the banner is loaded this does nothing, and the wish is not remembered.
void showBanner(bool visible) {
    if (banner()) banner()->setVisible(visible);
}

/// Kept apart from the save, as the Java side keeps its own.
std::string installId() {
    const std::string path = files::writablePath() + "install_id";
    std::string id = files::exists(path) ? files::read(path) : "";
    // An empty file counts as a missing one. Four parts, each padded to eight hex digits, make an
    // id of 32.
    if (id.empty()) {
        for (int part = 0; part < 4; ++part) id += format("%08x", randomBits());
        files::write(path, id);
    }
    return id;
}

/// Short, in the characters that the font is sure to have, and with the file's name on a line of its own.
std::string readablePath(std::string path) {
    // The slash makes only whole folder names match: with a home of /home/cat, /home/cats/a.png
    // stays as it is, and /home/cat/a.png becomes ~/a.png.
    if (const char* home = std::getenv("HOME"); home && *home && path.starts_with(home + std::string("/")))
        path.replace(0, std::string_view(home).size(), "~");
    // Drops the continuation bytes of UTF-8 first, so that a character gives one '?' and not one
    // for each byte: of C3 A9 only C3 is left to replace.
    std::erase_if(path, [](unsigned char byte) { return (byte & 0xc0) == 0x80; });
    std::ranges::replace_if(
        path, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '?');
    // Without a slash, rfind gives npos, which plus 1 wraps to 0, and the line break goes to the
    // front.
    return path.insert(path.rfind('/') + 1, "\n");
}

}  // namespace

Activity::Activity(Shell shell) : shell_(std::move(shell)) {
    setJavaBridge(this);
    Ads::setAdModule(this);
}

Activity::~Activity() {
    setJavaBridge(nullptr);
    Ads::setAdModule(nullptr);
}

void Activity::decodeAhead() { decodeLayoutAhead(kBannerLayout); }

JavaResult Activity::callStatic(const JavaCall& call) {
    if (call.method == "getVersionNo") return {true, std::string(common::settings::kVersion)};
    if (call.method == "getUniqueId") return {true, installId()};
    if (call.method == "adfurikunCanShowVideo") return {true, true};
    if (call.method == "isInstalled") return {true, false};
    // For the remaining methods the result says only whether the name was known.
    return {perform(call.method, call.arguments)};
}

bool Activity::perform(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "adfurikunLoadBanner") {
        loadBanner();
    } else if (method == "showBannerAd" || method == "hideBannerAd") {
        showBanner(method == "showBannerAd");
    } else if (method == "showAdfurikunIntersAd" || method == "showIntersZucksAd") {
        showInterstitial();
    } else if (method == "adfurikunShowVideo") {
        Film::play();
    } else if (method == "showOpenUrl") {
        // at() throws when the call came without an argument.
        openLink(arguments.at(0));
    } else if (method == "showShareDialog") {
        share(arguments.at(0));
    } else {
        return false;
    }
    return true;
}

void Activity::createBanner(const std::string&, const std::string&, bool) { loadBanner(); }

void Activity::setBannerVisible(const std::string&, bool visible) { showBanner(visible); }

void Activity::showInterstitial() { Card::show("res/DesktopInterstitial.csb"); }

void Activity::openLink(const std::string& url) const {
    // The desktop would hand anything else to whichever program claims it.
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    if (!isWebAddress) return log("cannot open the link %s", url.c_str());
    // The callback holds its own copy of the address, so it does not depend on the caller's
    // string.
    shell_.openInBrowser(url, [url](bool opened) {
        if (opened) return;
        log("no browser opened the link %s", url.c_str());
        Card::show("res/DesktopLink.csb").layout().child("imgCard").child<Label>("textLink").setText(url);
    });
}

void Activity::share(const std::string& text) const {
    const Node& panel = Card::show("res/DesktopShare.csb").layout().child("imgCard");
    // The note about copying shows only if the clipboard took the text.
    panel.child("textCopied").setVisible(shell_.copyToClipboard(text));

    auto& path = panel.child<Label>("textPath");
    // The size has to be read before setDimensions() below changes it.
    const Size room = path.contentSize();
    path.setText(readablePath(common::Common::screenShotPath()));
    // Widening the box by a factor cuts the lines by about as much, and the smaller scale shrinks
    // their height again, hence the square root. Text 400 high in a room of 100 gives 2: the box
    // doubles each way, the text wraps to about 200, and at half the scale it fills the same room.
    if (const float excess = std::sqrt(path.textSize().height / room.height); excess > 1) {
        path.setDimensions({room.width * excess, room.height * excess});
        path.setScale(path.scaleX() / excess);
    }
    postToMainThread(Ext::postShareNotification);
}

}  // namespace desktop
