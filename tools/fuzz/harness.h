// What every fuzzer is made of. Besides a crash, a leak or undefined behaviour, a finding is a broken Require(), or an
// exception other than the one that the reader promises.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/json.h"

// Each fuzzer defines these two.

/// Sound inputs to start from.
std::vector<std::string> Seeds();
/// Reads one input, in a run of its own.
void Fuzz(std::string_view bytes);

void Require(bool holds, std::string_view promise);

/// Runs `read`, which may refuse its input by throwing a Refusal.
template <class Refusal>
void MayRefuse(const auto& read) {
  try {
    read();
  } catch (const Refusal&) {
  }
}

/// Whatever is accepted as a Record will be saved, and the next start must be able to read that.
template <class Record>
void ReadAndWriteBack(const JsonValue& json) {
  std::string written;
  MayRefuse<JsonError>([&] { written = JsonHelper::ToJson(JsonHelper::FromJsonValue<Record>(json)); });
  JsonHelper::DecodeJosn<Record>(written);
}

/// Without the syncs of a durable write, which would take most of the time.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The contents of the small shipped files that have this extension.
std::vector<std::string> ShippedFiles(std::string_view extension);
