#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/base/Files.h"
#include "tools/bake/base/Json.h"
#include "tools/bake/picture/LayerKind.h"

namespace bake {

/// Everything that a bake will write, gathered before anything is drawn. Planning is quick and runs on one
/// thread; the functions handed in run later, on many at once, so they own what they capture and only read
/// it.
///
/// An output's path is relative to the assets ("res/spacer.png"), or names a file inside one of the download
/// archives ("packages/first.zip/zoom11.png").
class Plan {
public:
    /// A recipe, a table or a node, and the file to blame for it.
    struct Entry {
        std::string source;
        Json json;
    };
    using Entries = std::map<std::string, Entry>;

    struct Job {
        std::string source;
        std::string key;
        std::function<Bytes()> make;
    };

    struct Preview {
        std::string usage;
        std::function<Json(const std::vector<std::string>& arguments)> recipe;
    };

    explicit Plan(std::string contentFolder) : contentFolder_(std::move(contentFolder)) {}

    const std::string& contentFolder() const { return contentFolder_; }

    /// The JSON files at any depth under a folder of the content, sorted, such as "cats/01.json".
    std::vector<std::string> sources(const std::string& folder) const;

    /// Runs `work` on behalf of a content file. What it adds is blamed on that file, and what it throws is
    /// noted as that file's error while planning goes on. Calls may nest.
    void from(const std::string& source, const std::function<void()>& work);

    /// As `from`, with the file's JSON.
    void read(const std::string& source, const std::function<void(const Json&)>& work);

    /// A ".png" or ".jpg" file. This and `addFrame` repeat a recipe that has "each".
    void addPicture(const std::string& path, const Json& recipe);
    void addFrame(const std::string& sheet, const std::string& name, const Json& recipe);
    void addPlist(const std::string& path, Json table);
    /// Becomes "res/<name>.csb".
    void addLayout(const std::string& name, Json root);
    /// A node that layouts can be "like".
    void addPart(const std::string& name, Json node);
    /// Any other file. `make` runs only when the cache has not seen `key`, which holds all its inputs.
    void addJob(const std::string& path, std::string key, std::function<Bytes()> make);
    /// Lets recipes have layers with the key `name`.
    void addLayerKind(const std::string& name, LayerKind kind);
    /// The command `mossbell_bake <name> OUT.png <arguments>`, which draws the recipe that `preview` gives.
    void addPreview(const std::string& name, Preview preview);

    /// The recipe of a planned file or frame; null when there is none.
    const Json* findRecipe(const std::string& name) const;

    const Entries& pictures() const { return pictures_; }
    const std::map<std::string, Entries>& sheets() const { return sheets_; }
    const Entries& plists() const { return plists_; }
    const Entries& layouts() const { return layouts_; }
    const Entries& parts() const { return parts_; }
    const std::map<std::string, Job>& jobs() const { return jobs_; }
    const LayerKinds& layerKinds() const { return layerKinds_; }
    const std::map<std::string, Preview>& previews() const { return previews_; }
    const std::set<std::string>& errors() const { return errors_; }

private:
    void add(Entries& entries, const std::string& name, Json json);

    std::string contentFolder_;
    std::string source_;
    Entries pictures_, plists_, layouts_, parts_;
    std::map<std::string, Entries> sheets_;
    std::map<std::string, Job> jobs_;
    LayerKinds layerKinds_;
    std::map<std::string, Preview> previews_;
    std::set<std::string> errors_;
};

}  // namespace bake
