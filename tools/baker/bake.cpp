/*
 * Bakes a content folder in up to three passes: a job for each source or picture folder, then
 * checks of the layouts against the baked result, then the bundles. Each later pass runs only if
 * there are no errors so far. The planner picks a job by a source's place and extension and gives
 * it a stamp made from the files it depends on. The jobs share one cache and one painter.
 */
#include "baker/bake.h"

#include <algorithm>

#include "baker/bundles.h"
#include "baker/fonts.h"
#include "baker/layouts.h"
#include "baker/output_folder.h"
#include "baker/pictures/atlas.h"
#include "baker/sound/sounds.h"
#include "baker/support/io.h"
#include "baker/support/source_lines.h"
#include "baker/tables.h"
#include "platform/assets/baked_format.h"

namespace baker {
namespace {

constexpr std::string_view kTablesFolder = "GameData/ExcleTable";

/// Whether a file only serves to make other assets.
bool IsMaterial(const fs::path& path) {
  // Expects a path relative to the content folder, and not an empty one. The package files count
  // only at the top level, because the whole path is compared.
  return *path.begin() == "Art" || path == "package.json" || path == "package-lock.json";
}

fs::path WithExtension(fs::path path, std::string_view extension) { return path.replace_extension(extension); }

/// Decides what each source is, by its name, and which jobs follow from that.
class Planner {
 public:
  Planner(const BakeSettings& settings, Cache& cache)
      : settings_(settings), cache_(cache), painter_(settings.studio, cache) {}

  /// The jobs must not outlive the planner.
  std::vector<Job> Plan() const {
    std::vector<Job> jobs;
    std::map<fs::path, std::vector<fs::path>> picturesByFolder;
    const std::vector<fs::path> sources = ListFiles(settings_.content);
    // A table's rules may name other tables.
    std::vector<fs::path> tables;
    std::ranges::copy_if(sources, std::back_inserter(tables), [&](const fs::path& source) { return IsTable(source); });
    // Every table's job carries this stamp, so an edit to one table changes the stamp of them all.
    const std::string tablesStamp = StampOf(tables);
    for (const fs::path& source : sources) {
      const fs::path path = source.lexically_relative(settings_.content);
      if (IsMaterial(path)) continue;
      if (IsTable(source)) {
        jobs.push_back({source, tablesStamp, [source, path] {
                          return BakedFiles{{WithExtension(path, BakedFormat::kTableExtension), BakeTable(source)}};
                        }});
      } else if (path.extension() == ".svg") {
        // Pictures are only gathered here, because a folder's pictures go into one atlas. Their
        // jobs follow after the loop.
        picturesByFolder[path.parent_path()].push_back(source);
      } else if (path.extension() == ".fonts") {
        jobs.push_back(FontsJob(source, path.parent_path()));
      } else {
        // The stamp covers the source alone. If BakeFile came to read another file, a change to
        // that file would not show in the stamp.
        jobs.push_back({source, StampOf({source}), [this, source, path] { return BakeFile(source, path); }});
      }
    }
    const std::string sharedStamp = StampOf(painter_.SharedSources());
    // Here the name sources means one folder's pictures and hides the full list. The bind copies
    // the list and the folder but only refers to the painter and the cache, which must therefore
    // outlive the job.
    for (const auto& [folder, sources] : picturesByFolder) {
      jobs.push_back({settings_.content / folder, StampOf(sources) + sharedStamp,
                      std::bind(BakeAtlas, sources, folder, std::cref(painter_), std::ref(cache_))});
    }
    return jobs;
  }

 private:
  BakedFiles BakeFile(const fs::path& source, const fs::path& path) const {
    const fs::path extension = path.extension();
    if (extension == BakedFormat::kLayoutExtension) return {{path, XmlSource(source).Text()}};
    if (extension == ".voices") return BakeSounds(ReadVoices(source), path.parent_path(), cache_);
    if (extension == ".effects") return BakeSounds(ReadEffects(source), path.parent_path(), cache_);
    if (extension == ".abc") return BakeSounds({ReadMusic(source)}, path.parent_path(), cache_);
    // Unknown extensions are copied byte for byte. Only JSON remains for the checked reading
    // below.
    if (extension != ".json") return {{path, ReadFile(source)}};
    return {{path, ReadCheckedJson(source)}};
  }

  bool IsTable(const fs::path& source) const {
    const fs::path path = source.lexically_relative(settings_.content);
    // Tables in a subfolder do not count and are baked as ordinary JSON.
    return path.parent_path() == kTablesFolder && path.extension() == ".json";
  }

  /// A font list has a line per typeface: its name, and its file among the installed packages.
  Job FontsJob(const fs::path& list, const fs::path& folder) const {
    const auto bake = [this, list, folder] {
      BakedFiles files;
      for (const SourceLine& line : ReadSourceLines(list)) {
        // Ties an error in one entry to its line in the list.
        Blaming(line.place, [&] {
          const auto [name, file] = SplitEntry(line.text);
          files[WithExtension(folder / name, BakedFormat::kFontExtension)] =
              BakeFont(ReadFile(settings_.studio / "node_modules" / file));
        });
      }
      return files;
    };
    // The lock file stands in for the installed font files, which are not stamped themselves.
    return {list, StampOf({list, settings_.studio / "package-lock.json"}), bake};
  }

  const BakeSettings& settings_;
  Cache& cache_;
  Painter painter_;
};

}  // namespace

std::vector<std::string> Bake(const BakeSettings& settings) {
  Cache cache(settings.cache);
  // Declared after the cache and before the output, so that it outlives the output and the cache
  // outlives both. Its jobs refer to it and to the cache.
  const Planner planner(settings, cache);
  OutputFolder output(settings.output);
  const FileDigests loose = output.Update(planner.Plan());
  if (output.Errors().empty()) output.Update(LayoutChecks(settings, output.Path(), loose));
  if (output.Errors().empty()) BakeBundles(loose, settings.release, output);
  // The output is finished even after errors. The cache is pruned last, when no job needs it any
  // more.
  output.Finish();
  cache.Prune();
  return output.Errors();
}

}  // namespace baker
