// The asset server's list of bundles, whose paths become the names of files.
#include "data/download/asset_list.h"
#include "fuzz/harness.h"

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = ShippedFiles(".txt");
  seeds.push_back("2|1.0.1\r\nfolder/a.bundle|0cc175b9c0f1b6a831c399e269772661\n../b.bundle|0\n/c|\n");
  return seeds;
}

void Fuzz(std::string_view bytes) {
  const std::string folder = "/downloads/";
  for (const AssetListEntry& entry : ParseAssetList(bytes)) {
    // As the system would take it: up to the first zero.
    const std::string file = std::filesystem::path((folder + entry.path).c_str()).lexically_normal();
    Require(file.starts_with(folder) && file != folder, "a listed file lies inside the folder");
  }
}
