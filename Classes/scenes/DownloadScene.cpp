/*
 * Downloads the listed packages one at a time. Entering the scene drops those already on disk;
 * downloadZip then requests the package at index doneCount_, and handleResponse unpacks it, raises
 * doneCount_ and requests the next. The last package, or the first failure, ends the chain through
 * finish, which shows a dialog and the close button. Nothing is retried here. The close button
 * leads back to the stage by way of the loading screen.
 */
#include "Classes/scenes/DownloadScene.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Endpoints.h"
#include "Classes/common/Unpacking.h"
#include "Classes/dialogs/bonus/SlotLayer.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/LoadingScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace common;

namespace {

/// The slot machine swallows every touch that reaches it.
constexpr int kAboveSlotMachine = 100;
constexpr Vec2 kSlotMachineOffset{0, -100};

// The division drops the fraction, so 1500 ms is logged as 1.
int inSeconds(std::chrono::milliseconds time) { return static_cast<int>(time / std::chrono::seconds(1)); }

}  // namespace

RefPtr<Scene> DownloadScene::createScene(std::vector<int> packages) {
    auto scene = Scene::create();
    // The list is set before the scene goes on show, because onEnter filters it and starts the
    // first download from it.
    scene->addChild(create()).packages_ = std::move(packages);
    return scene;
}

void DownloadScene::onEnter() {
    Traced::onEnter();
    setName(kName);
    auto& layout = addChild(loadLayout("res/DownloadScene.csb"));
    background_ = &layout.child<Sprite>("imgBg");
    findControls();

    // The count label and the end of the chain both go by the size of this list, so the filter has
    // to run before either. With five packages asked for and two on disk, the label starts at 0 /
    // 3.
    std::erase_if(packages_, zipFileDataExists);
    setLabelDLCount();
    if (packages_.empty()) {
        message_->setText("已下载。");
        showCloseBtn();
    } else {
        downloadZip();
    }
    setNodeHeightPosition(layout);
}

void DownloadScene::findControls() {
    message_ = &background_->child("imgTextFrame").child<Label>("textMessage");
    percentText_ = &background_->child<Label>("textProgress");
    countText_ = &background_->child<Label>("textDLCount");
    closeButton_ = &background_->child<Button>("btnClose");
    bind(*closeButton_, &DownloadScene::touchButton);

    auto& gaugeFrame = background_->child<Sprite>("imgGaugeFrame");
    gauge_ = &gaugeFrame.addChild(ProgressBar::create("res/download/gage.png", ProgressBar::From::Left));
    gauge_->setPosition(gaugeFrame.contentSize().center());
    gauge_->setPercentage(1);

    for (Node* node : std::initializer_list<Node*>{closeButton_, &gaugeFrame, countText_, percentText_})
        node->setVisible(false);
}

void DownloadScene::onEnterTransitionDidFinish() {
    Traced::onEnterTransitionDidFinish();
    Node& machine = background_->child("slots").addChild(SlotLayerCreator::createLayer()).panel();
    // The offset is added to the position that the panel already has, so a change in the panel's
    // own layout carries over to this screen.
    machine.setPosition(machine.position() + kSlotMachineOffset);
}

void DownloadScene::onExit() {
    // The response callback holds a bare pointer to this layer, which does not keep it alive, so
    // the request must not outlive the layer's time on screen. If nothing was missing, request_ is
    // still 0 here.
    http::cancel(request_);
    Traced::onExit();
}

void DownloadScene::downloadZip() {
    removeDownloadLeftovers();
    message_->runAction(
        act::repeatForever(act::sequence(act::delay(0.1f), act::fadeTo(0.5f, 50), act::fadeTo(0.5f, 255))));
    // Needs doneCount_ below the size of the list. onEnter sees to that by checking for an empty
    // list, and handleResponse by returning after the last package.
    const std::string listedUrl = getDownloadPackage(packages_[doneCount_]).at("url").asString();
    request_ = http::get({Endpoints::current().packageUrl(listedUrl)},
                         std::bind_front(&DownloadScene::handleResponse, this));
}

void DownloadScene::handleResponse(const http::Response& response) {
    log("レスポンスコールバックセンダー:%d , %d", inSeconds(http::timeouts().connect),
        inSeconds(http::timeouts().read));
    // Each downloadZip starts another endless blink, so the running one has to end first. It can
    // stop anywhere between opacity 50 and 255, hence the reset to full.
    message_->stopAllActions();
    message_->setOpacity(255);
    unschedule(&DownloadScene::update);

    // A failure leaves doneCount_ as it is and keeps the packages unpacked before it; the next
    // visit to this screen asks only for those still missing.
    if (!response.succeeded) {
        log("LoadImage failure.");
        return finish("失败…请查看通信环境。", message::kDownloadFailed);
    }
    const int package = packages_[doneCount_];
    const Unpacked unpacked = unpackPackage(getDownloadPackage(package), response.body);
    if (unpacked == Unpacked::NotStored) return finish("失败…请再次尝试。", message::kDownloadNotStored);
    // Whatever unpacking reports, the package counts as done only if it passes the same test that
    // onEnter filters by.
    if (unpacked == Unpacked::Damaged || !zipFileDataExists(package))
        return finish("失败…请再次尝试。", message::kDownloadDamaged);

    ++doneCount_;
    setLabelDLCount();
    // Tested after the increment: with three packages the third response raises doneCount_ from 2
    // to 3 and ends the chain, so downloadZip below has a valid index.
    if (doneCount_ == packages_.size()) return finish("下载结束", message::kDownloadSuccess);
    showProgress(0);
    schedule(&DownloadScene::update);
    downloadZip();
}

void DownloadScene::finish(const char* status, const char* messageKey) {
    message_->setText(status);
    CommonDialogCreator::createLayer(messageKey)->showPriority();
    showCloseBtn();
}

void DownloadScene::update(float) {
    const int percent = http::progress(request_);
    log("DownloadScene::update %d, timeoutconnecnt:%d", percent, inSeconds(http::timeouts().connect));
    showProgress(percent);
}

void DownloadScene::showProgress(int percent) {
    gauge_->setPercentage(static_cast<float>(percent));
    percentText_->setText(format("%d%%", percent));
}

void DownloadScene::setLabelDLCount() {
    trace("setLabelDLCount");
    countText_->setText(format("%zu / %zu", doneCount_, packages_.size()));
}

void DownloadScene::showCloseBtn() {
    closeButton_->setZ(kAboveSlotMachine);
    closeButton_->setVisible(true);
    closeButton_->setScale(0.1f);
    closeButton_->runAction(act::scaleTo(0.8f, 1));
}

// The tag is not that of a cold start, so the loading screen takes its short form and no further
// cats are sent away.
void DownloadScene::touchButton(Button& sender) {
    log("touch ended. %s", sender.name().c_str());
    Director::instance().replaceScene(
        LoadingScene::createScene(DataManager::getInstance()->getMainStageType(), kFromMainScene));
}
