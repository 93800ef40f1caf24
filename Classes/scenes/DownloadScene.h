#pragma once

#include "Classes/common/Common.h"
#include "Classes/common/Traced.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace engine::http {
struct Response;
}

/// Fetches the missing download packages one after another, with a slot machine to pass the time. The close
/// button appears once they are all there or one has failed.
class DownloadScene : public common::Traced<DownloadScene, common::Common> {
public:
    /// The layer's node name, by which the slot machine knows where it is.
    static constexpr char kName[] = "Download";

    static engine::RefPtr<engine::Scene> createScene(std::vector<int> packages);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void findControls();
    void downloadZip();
    void handleResponse(const engine::http::Response& response);
    void finish(const char* status, const char* messageKey);
    void update(float);
    void showProgress(int percent);
    void setLabelDLCount();
    void showCloseBtn();
    void touchButton(engine::Button& sender);

    engine::Sprite* background_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::Label* percentText_ = nullptr;
    engine::Label* countText_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::ProgressBar* gauge_ = nullptr;

    /// Those asked for; once the screen has entered, only the missing ones.
    std::vector<int> packages_;
    std::size_t doneCount_ = 0;
    int request_ = 0;
};
