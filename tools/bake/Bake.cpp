/*
 * Turns a finished plan into files on disk in two rounds of tasks. The first makes fonts, jobs,
 * plists, pictures and the single frames; the second packs the frames into sheets and writes the
 * archives, both of which need results of the first. Errors from planning, the art and both rounds
 * gather in one set, which ends up in the report.
 */
#include "tools/bake/Bake.h"

#include "tools/bake/base/Tasks.h"
#include "tools/bake/output/Font.h"
#include "tools/bake/output/Layout.h"
#include "tools/bake/output/Outputs.h"
#include "tools/bake/output/Plist.h"
#include "tools/bake/output/Sheet.h"
#include "tools/bake/picture/Color.h"

namespace bake {

namespace {

constexpr uint32_t kMainFontColor = 0xffffff;

// Starts from printable ASCII and adds what the content's JSON files and the C++ sources in the
// code folders use. A file that cannot be read counts as empty here.
Glyphs glyphsInUse(const Plan& plan, const Options& options) {
    Glyphs glyphs = printableAscii();
    const auto collect = [&](const std::string& folder, const char* suffix) {
        for (const std::string& file : listFiles(folder, suffix)) {
            within(file, [&] { collectGlyphs(glyphs, readFile(folder + "/" + file).value_or(""), file); });
        }
    };
    collect(plan.contentFolder(), ".json");
    for (const std::string& folder : options.codeFolders) {
        for (const char* suffix : {".h", ".cpp"}) collect(folder, suffix);
    }
    return glyphs;
}

// Queues tasks whose lambdas hold references into the plan and into this object's maps, so both
// must stay in place until the last run has ended.
class Baker {
public:
    Baker(const Plan& plan, const Options& options) : plan_(plan), options_(options) {}

    Report run() {
        std::set<std::string> errors = plan_.errors();
        for (const std::string& error : art_.errors()) errors.insert(error);
        addFonts();
        addFiles();
        addFrames();
        tasks_.run(errors);
        addSheets();
        addArchives();
        tasks_.run(errors);
        // After an error some planned file may not have been put, and its earlier copy would then
        // pass for a stale one. So old files go only when the whole bake succeeded.
        if (errors.empty()) outputs_.removeStale();
        return {errors, outputs_.files(), outputs_.written(), cache_.misses()};
    }

private:
    void addFonts() {
        tasks_.add("content", kMainFont, [this] {
            put(fontFiles(kMainFont, glyphsInUse(plan_, options_), kMainFontColor, cache_));
        });
        tasks_.add("content", kSubFont,
                   [this] { put(fontFiles(kSubFont, printableAscii(), kTextColor, cache_)); });
    }

    void addFiles() {
        // Jobs go first: a tune takes longer than any picture.
        for (const auto& [path, job] : plan_.jobs()) {
            // The prefix "job" sets these keys apart from those that other users of the same cache
            // choose.
            tasks_.add(job.source, path, [&] { outputs_.put(path, cache_.get("job" + job.key, job.make)); });
        }
        for (const auto& [path, table] : plan_.plists()) {
            tasks_.add(table.source, path, [&] { outputs_.put(path, encodePlist(table.json)); });
        }
        for (const auto& [path, recipe] : plan_.pictures()) {
            tasks_.add(recipe.source, path,
                       [&] { outputs_.put(path, pictureFile(path, recipe.json, studio_)); });
        }
    }

    void addFrames() {
        for (const auto& [sheet, recipes] : plan_.sheets()) {
            for (const auto& [name, recipe] : recipes) {
                // The entry is created here, before the tasks run, so that each task fills only
                // its own frame and none changes the map. References into a std::map stay valid
                // while further entries are added.
                Frame& frame = frames_[sheet][name];
                tasks_.add(recipe.source, name, [&] { frame = drawFrame(recipe.json, studio_); });
            }
        }
    }

    void addSheets() {
        for (auto& [path, frames] : frames_) {
            // A frame whose drawing failed still has no PNG. It is left out, and the sheet is
            // packed from the others.
            std::erase_if(frames, [](const auto& frame) { return frame.second.png.empty(); });
            // A sheet is in frames_ only if it has at least one recipe, so begin() is valid. The
            // file of the first recipe by name takes the blame for the whole sheet.
            const std::string& source = plan_.sheets().at(path).begin()->second.source;
            tasks_.add(source, path, [&] { put(sheetFiles(path, frames, cache_)); });
        }
    }

    void addArchives() {
        // The list of archives comes from what has been put so far, so it can be asked for only
        // after the first run.
        for (const auto& [path, files] : outputs_.archives()) {
            tasks_.add("content", path, [&] { outputs_.writeArchive(path); });
        }
    }

    void put(FileSet files) {
        for (auto& [path, bytes] : files) outputs_.put(path, std::move(bytes));
    }

    const Plan& plan_;
    const Options& options_;
    const Art art_{plan_.contentFolder() + "/art"};
    Cache cache_{options_.cacheFolder};
    // Built from art_ and cache_, which must therefore be declared above it: members are
    // initialized in the order of their declaration.
    const Studio studio_{art_, plan_.layerKinds(), cache_};
    Outputs outputs_{options_.outputFolder};
    std::map<std::string, std::map<std::string, Frame>> frames_;
    Tasks tasks_;
};

}  // namespace

Report bakePlan(Plan& plan, const Options& options) {
    // Must come before the Baker, which takes the plan as const and copies its errors when it
    // starts to run.
    compileLayouts(plan);
    return Baker(plan, options).run();
}

}  // namespace bake
