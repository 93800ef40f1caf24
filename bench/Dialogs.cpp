/*
 * Times how long each dialog takes to open on a stage, once after a fresh launch and then
 * repeatedly. addDialogBenchmarks registers a benchmark for each entry of dialogCases and for each
 * cat's close-up. A case holds a function that creates its dialog, so the dialog is built inside
 * the timed opening and not before. The rasteriser is off during the launch and the openings, and
 * the cost of the pixels is reported on its own at the end.
 */
#include "bench/Dialogs.h"

#include "Classes/characters/ZoomDialog.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/bonus/QuizDialog.h"
#include "Classes/dialogs/bonus/ReviewDialog.h"
#include "Classes/dialogs/bonus/ScratchDialog.h"
#include "Classes/dialogs/bonus/SlotLayer.h"
#include "Classes/dialogs/bonus/TutorialBonusDialog.h"
#include "Classes/dialogs/general/AppBonusDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/DebugDialog.h"
#include "Classes/dialogs/general/FlyerDialog.h"
#include "Classes/dialogs/general/HowToDialog.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/PicBookDetailDialog.h"
#include "Classes/dialogs/general/PicBookListDialog.h"
#include "Classes/dialogs/general/SettingDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "Classes/dialogs/general/StampDialog.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "Classes/dialogs/shop/ItemCategoryListDialog.h"
#include "Classes/dialogs/shop/ItemListDialog.h"
#include "Classes/dialogs/shop/ItemSetDialog.h"
#include "Classes/dialogs/shop/ShopCategoryListDialog.h"
#include "Classes/dialogs/shop/ShopConfirmDialog.h"
#include "Classes/dialogs/shop/ShopItemListDialog.h"
#include "Classes/dialogs/shop/ShopStageListDialog.h"
#include "bench/Rasteriser.h"
#include "bench/Report.h"

using namespace engine;
using namespace common;

namespace bench {
namespace {

// closeUpCase begins its names with this, and measureOpening tells the close-ups apart by it, so
// both have to share the constant.
const std::string kCloseUp = "close-up of cat ";

template <class T, class... Args>
DialogCase caseOf(Args... args) {
    // The arguments are copied into the closure, and each call builds a new dialog, so one case
    // can be opened repeatedly.
    return {nameOf(typeid(T)), 1,
            [=]() -> RefPtr<ModalLayer> { return LayoutCreator<T>::createLayer(args...); }};
}

/// For a dialog whose arguments can be looked up only while the game runs.
template <class T>
DialogCase caseOf(RefPtr<T> (*create)()) {
    return {nameOf(typeid(T)), 1, create};
}

/// Also loads its icons, as the list that leads to it does.
ItemCategory largestCategory() {
    // Runs when a case creates its dialog, so this loading counts towards the opening that is
    // timed.
    shop::addSheets(1);
    ItemCategory largest = ItemCategory::of(1, 1);
    for (int categoryNo = 2; categoryNo <= ItemCategory::countOf(1); ++categoryNo) {
        const ItemCategory category = ItemCategory::of(1, categoryNo);
        // Of equally large categories the first wins.
        if (category.itemCount() > largest.itemCount()) largest = category;
    }
    return largest;
}

void measureOpening(benchmark::State& state, const DialogCase& dialog) {
    Game game;
    game.installPackages(Common::checkDownloadFile(dialog.catId));
    // The time of the main thread: while a file is written elsewhere it would draw other frames.
    double waited = 0;
    const auto open = [&] {
        // writeWaits is a running total, so the difference belongs to this opening alone: 50 ms on
        // the wall clock with 8 ms of waiting counts as 42.
        const support::Seconds before = game.host.writeWaits();
        const double wall = milliseconds([&] { dialog.open(game); });
        waited = std::chrono::duration<double, std::milli>(game.host.writeWaits() - before).count();
        return wall - waited;
    };
    rasteriser::without([&] { game.start(dialog.stageNo); });
    game.host.draw();  // A screenshot needs something to be on the screen.
    rasteriser::without([&] {
        game.rest();
        report(dialog.name.starts_with(kCloseUp) ? Row::FirstCloseUp : Row::FirstOpening,
               state.counters["first"] = open(), dialog.name);
        // Taken before medianOf, whose openings overwrite it.
        state.counters["firstWaited"] = waited;
        // Closing the previous dialog falls outside the clock in open, so only the new opening is
        // counted.
        const double later = medianOf(state, [&] {
            game.closeDialogs();
            return open();
        });
        report(Row::LaterOpening, later, dialog.name);
    });
    // The last dialog is still open, so this one draw, with the rasteriser back on, gives the cost
    // of its pixels.
    report(Row::Rasteriser, state.counters["pixels"] = milliseconds([&] { game.host.draw(); }), dialog.name);
}

}  // namespace

void DialogCase::open(Game& game) const {
    const RefPtr<ModalLayer> dialog = create();
    dialog->showPriority();
    // The share dialog keeps its panel hidden until it has taken, cropped and saved its screenshot.
    const Node* panel = dialog->findChild("imgDialog");
    // At least one frame runs, and a dialog without an imgDialog stops there. isRunning ends the
    // wait should the panel leave the scene.
    do {
        game.runFrame();
    } while (panel && panel->isRunning() && !panel->isVisible());
}

std::vector<DialogCase> dialogCases() {
    // The unary plus turns a lambda into a function pointer, from which caseOf can deduce the
    // dialog's type; a bare lambda would match neither overload.
    return {
        caseOf<AppBonusDialog>(),
        caseOf(+[] { return CommonDialogCreator::createLayer(message::kPicBookNew); }),
        caseOf<DebugDialog>(),
        caseOf<FlyerDialog>(),
        caseOf<HowToDialog>(),
        caseOf(+[] { return LeavingHomeDialogCreator::createLayer(Common::getCharaInfo(1)); }),
        caseOf<LeavingHomeTutorialDialog>(HungerLesson::FoodCare),
        caseOf<MenuDialog>(),
        caseOf(+[] { return PicBookDetailDialogCreator::createLayer(Common::getCharaInfo(1)); }),
        caseOf<PicBookListDialog>(),
        caseOf<SettingDialog>(),
        caseOf<ShareDialog>(),
        caseOf<StampDialog>(),

        caseOf<GoldButterflyDialog>(ButterflyKind::Gold, 10),
        caseOf<QuizDialog>(),
        caseOf<ReviewDialog>(),
        caseOf<ScratchDialog>(),
        caseOf<SlotLayer>(),
        caseOf<TutorialBonusDialog>(),

        caseOf<ShopStageListDialog>(),
        caseOf<ShopCategoryListDialog>(1),
        caseOf(+[] { return ShopItemListDialogCreator::createLayer(1, largestCategory()); }),
        caseOf(+[] { return ShopConfirmDialogCreator::createLayer(1, 2, largestCategory()); }),
        caseOf<ItemCategoryListDialog>(1),
        caseOf(+[] { return ItemListDialogCreator::createLayer(1, largestCategory()); }),
        caseOf(+[] { return ItemSetDialogCreator::createLayer(2, largestCategory()); }),
    };
}

// The id is passed a second time as catId, by which measureOpening chooses the packages to
// install.
DialogCase closeUpCase(int catId) {
    return {kCloseUp + std::to_string(catId), stageOfCat(catId),
            [catId] { return ZoomDialogCreator::createLayer(catId); }, catId};
}

void addDialogBenchmarks() {
    std::vector<DialogCase> cases = dialogCases();
    for (int id = 1; id <= kLastCatId; ++id) cases.push_back(closeUpCase(id));
    for (const DialogCase& dialog : cases) {
        // Captured by value, since the closure may outlive the vector.
        add("Open/" + dialog.name, 7, [dialog](benchmark::State& state) { measureOpening(state, dialog); });
    }
}

}  // namespace bench
