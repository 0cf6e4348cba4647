#include "platform/assets/layout_template.h"

#include <map>
#include <optional>
#include <string>

#include "core/run_state.h"
#include "platform/assets/baked_format.h"
#include "platform/assets/loaded_stores.h"
#include "platform/layout/layout.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace {

/// The pieces that layouts share. They are read again only when a store that holds some has come or gone.
class SharedPieces {
 public:
  const PieceLibrary& Current() {
    Origins origins;
    for (const auto& store : LoadedStores::I().All()) {
      for (const std::string& file : LayoutFilesIn(*store, BakedFormat::kPiecesFolder)) origins.emplace(file, store);
    }
    if (origins != origins_) {
      PieceLibrary library;
      for (const auto& [file, store] : origins) library.AddFile(store.Lock()->Source().Read(file), file);
      library_ = std::move(library);
      origins_ = std::move(origins);
      ++generation_;
    }
    return library_;
  }
  /// Changes whenever Current() answers another library.
  int Generation() const { return generation_; }

 private:
  /// Knows a store again without keeping its bundle loaded.
  class StoreId {
   public:
    StoreId(const std::shared_ptr<AssetStore>& store) : store_(store) {}
    std::shared_ptr<AssetStore> Lock() const { return store_.lock(); }
    bool operator==(const StoreId& other) const { return Lock() == other.Lock(); }

   private:
    std::weak_ptr<AssetStore> store_;
  };

  /// The store that each file of pieces is taken from.
  using Origins = std::map<std::string, StoreId>;

  Origins origins_;
  PieceLibrary library_;
  int generation_ = 0;
};

/// Each layout as last expanded, since expanding its pieces is most of the work of loading it, and a screen that is
/// opened again (the summary after every round) would otherwise do it again. They are small: all of them together take
/// a few megabytes.
class ExpandedLayouts {
 public:
  const LayoutElement& Expand(const std::string& xml, const std::string& file) {
    SharedPieces& pieces = RunState<SharedPieces>();
    const PieceLibrary& library = pieces.Current();
    Expanded& expanded = layouts_[file];
    if (!expanded.root || expanded.xml != xml || expanded.pieces != pieces.Generation()) {
      expanded.root.reset();
      expanded.root = library.Expand(xml, file);
      expanded.xml = xml;
      expanded.pieces = pieces.Generation();
    }
    return *expanded.root;
  }

 private:
  struct Expanded {
    std::string xml;
    int pieces = 0;
    std::optional<LayoutElement> root;
  };

  std::map<std::string, Expanded> layouts_;
};

}  // namespace

std::shared_ptr<LayoutTemplate> LayoutTemplate::FromXml(const std::string& address, const std::string& xml) {
  try {
    const std::string file = address + std::string(BakedFormat::kLayoutExtension);
    return std::make_shared<LayoutTemplate>(BuildLayout(RunState<ExpandedLayouts>().Expand(xml, file)));
  } catch (const std::runtime_error& fault) {
    Log::Error("Cannot load " + address + ": " + fault.what());
    return nullptr;
  }
}

LayoutTemplate::LayoutTemplate(std::unique_ptr<Node> root) : root_(std::move(root)) {}

LayoutTemplate::~LayoutTemplate() = default;

Handle<Node> LayoutTemplate::Instantiate(Handle<Node> parent) const { return root_->Clone(std::move(parent)); }

void LayoutTemplate::LoadAsScene() const { Scene::Load(*root_); }
