#pragma once

#include "Classes/dialogs/Dialog.h"
#include "engine/base/Value.h"
#include "engine/ui/Label.h"

/// The entries of "infos/CommonDialog.plist".
namespace message {

inline constexpr char kScreenShotSave[] = "screenShotSave";
inline constexpr char kScreenShotSaveFailed[] = "screenShotSaveFailed";
inline constexpr char kShopHave[] = "shopHave";
inline constexpr char kShopShortage[] = "shopShortage";
inline constexpr char kShopShortagePoint[] = "shopShortagePoint";
inline constexpr char kTutorialShopError[] = "tutorialShopError";
inline constexpr char kTutorialShopGoldButterflyError[] = "tutorialShopGoldButterflyError";
inline constexpr char kDownloadAsk[] = "downloadAsk";
inline constexpr char kDownloadSuccess[] = "downloadSuccess";
/// A download that failed for want of a connection; the next two name the other causes.
inline constexpr char kDownloadFailed[] = "downloadFailed";
inline constexpr char kDownloadNotStored[] = "downloadNotStored";
inline constexpr char kDownloadDamaged[] = "downloadDamaged";
inline constexpr char kSaveFailed[] = "saveFailed";
inline constexpr char kPicBookNew[] = "picBookNew";
inline constexpr char kMovieInsentiveTapDouble[] = "movieInsentiveTapDouble";
inline constexpr char kMovieCharacterPoint[] = "movieCharacterPoint";
inline constexpr char kMovieCharacterTap[] = "movieCharacterTap";
inline constexpr char kTutorial[] = "tutorial";
inline constexpr char kTest[] = "test";

}  // namespace message

enum class CommonDialogKind { Plain, MovieCharacter, Tutorial, DownloadAsk };

/// The message box. Its text, its buttons and what its yes posts come from an entry of
/// "infos/CommonDialog.plist".
class CommonDialog : public Dialog<CommonDialog> {
public:
    const std::string& key() const { return key_; }
    void onEnter() override;
    using Dialog::hide;
    void hide() override;

private:
    friend struct CommonDialogCreator;

    engine::Label& addLabel(std::string text, engine::VAlign align);
    void showText();
    void showTutorialText();
    void setUpChoices();
    void setBtn(engine::Button& button, const std::string& frameName) { button.setPicture(frameName); }
    void enableDialogButtons(bool enabled);
    void onYes();
    void onNo();
    void onClose();
    void finishScreenShotSave();

    engine::Sprite* frame_ = nullptr;
    engine::Node* buttons_ = nullptr;
    std::string key_;
    CommonDialogKind kind_ = CommonDialogKind::Plain;
    CommonDialogInfo entry_;
    CharaInfo movieCharacter_;
    std::string tutorialText_;
    CharaId charaId_ = 0;
};

using CommonDialogReader = common::LayoutReader<CommonDialog>;

struct CommonDialogCreator {
    static engine::RefPtr<CommonDialog> createLayer(std::string key);
    /// Offers a video: for doubled taps while a cat of the stage is still locked, otherwise for points.
    static engine::RefPtr<CommonDialog> createMovieCharacter(CharaInfo movieCharacter);
    static engine::RefPtr<CommonDialog> createTutorialLayer(std::string text);
    static engine::RefPtr<CommonDialog> createDownloadAskLayer(CharaId charaId);
};
