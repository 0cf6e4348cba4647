/*
 * Keeps two lists of stores, folders held outright and bundles held only weakly, and answers
 * searches over both with the newest first. Freeing happens twice: at once when it is asked for,
 * and again when that frame ends, driven by a flag in the run state.
 */
#include "platform/assets/loaded_stores.h"

#include "core/run_state.h"
#include "platform/assets/baked_format.h"
#include "platform/device/folders.h"

namespace {
/// Apart from the stores, so that a run which loads nothing never lists the shipped files.
struct Freeing {
  bool isDue = false;
};
}  // namespace

LoadedStores& LoadedStores::I() { return RunState<LoadedStores>(); }

LoadedStores::LoadedStores() { AddFolder(::Folders::Shipped()); }

void LoadedStores::AddFolder(const std::filesystem::path& folder) {
  folders_.insert(folders_.begin(), std::make_shared<AssetStore>(FileSource::OfFolder(folder)));
}

void LoadedStores::AddBundle(const std::shared_ptr<AssetStore>& store) {
  // Bundles that have gone are dropped from the list only here; until then Bundles() skips them.
  std::erase_if(bundles_, std::mem_fn(&std::weak_ptr<AssetStore>::expired));
  bundles_.insert(bundles_.begin(), store);
}

AssetStores LoadedStores::Bundles() const {
  AssetStores stores;
  for (const auto& bundle : bundles_) {
    if (auto store = bundle.lock()) stores.push_back(std::move(store));
  }
  return stores;
}

AssetStores LoadedStores::All() const {
  AssetStores stores = Bundles();
  stores.insert(stores.end(), folders_.begin(), folders_.end());
  return stores;
}

void LoadedStores::FreeUnused() {
  // All() locks the bundles, so none can vanish while the loop runs.
  for (const auto& store : All()) store->FreeUnused();
  RunState<Freeing>().isDue = true;
}

void LoadedStores::EndFrame() {
  bool& isDue = RunState<Freeing>().isDue;
  if (isDue) I().FreeUnused();
  // Cleared last, because the FreeUnused() just called sets the flag again and would otherwise
  // repeat every frame.
  isDue = false;
}

std::vector<std::string> LayoutFilesIn(const AssetStore& store, std::string_view folder) {
  // The empty last part adds a slash: "a" becomes "a/", which keeps out "ab/x". In the sorted set
  // the matches then stand in one run.
  const std::string prefix = std::filesystem::path(folder) / "";
  const std::set<std::string>& paths = store.Source().Paths();
  std::vector<std::string> files;
  for (auto path = paths.lower_bound(prefix); path != paths.end() && path->starts_with(prefix); ++path) {
    if (path->ends_with(BakedFormat::kLayoutExtension)) files.push_back(*path);
  }
  return files;
}
