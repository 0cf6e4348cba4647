/*
 * Passes the game's log calls that reach the set level on to the engine's log, and copies the
 * engine's entries into a file. Init subscribes to that log; entries then gather in memory as text
 * until a repeating schedule, or Flush, appends them. After a failed append the file stays off
 * until Init turns it on again.
 */
#include "framework/config/logger.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/helpers/unicode.h"
#include "core/time/date_time.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"

namespace {

constexpr float kLogToFileSeconds = 2;
/// A longer file is emptied at launch.
constexpr std::uintmax_t kMaxFileBytes = 5 * 1024 * 1024;

// Levels compare in the order the enum lists them: Log, Warning, Exception, Assert, Error. With
// the level at Warning, plain entries are dropped and the rest pass; at Error, only errors do.
bool LetsThrough(LogKind kind) { return AppConfigs::I().logLevel <= CLoger::EngineLogToMyLogLevel(kind); }

void WriteWithCaller(LogKind kind, std::string_view text, const std::source_location& caller) {
  if (LetsThrough(kind)) Log::Write({kind, fmt::format("{}|{}", Util::GetIntoMethName(caller), text)});
}

// Hands the caller over beside the text, not in front of it as WriteWithCaller does.
void WriteWithTrace(LogKind kind, std::string_view text, const std::source_location& caller) {
  if (LetsThrough(kind)) Log::Write({kind, std::string(text), Util::GetIntoMethName(caller)});
}

// Tabs and line breaks count as control characters too, so Escape writes them out.
bool IsControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

void CLoger::Log(std::string_view text, std::source_location caller) { WriteWithCaller(LogKind::Info, text, caller); }

void CLoger::LogWarning(std::string_view text, std::source_location caller) {
  WriteWithCaller(LogKind::Warning, text, caller);
}

void CLoger::LogException(const std::exception& exception, std::source_location caller) {
  LogException(exception.what(), caller);
}

void CLoger::LogException(std::string_view text, std::source_location caller) {
  WriteWithTrace(LogKind::Exception, text, caller);
}

void CLoger::LogError(std::string_view text, std::source_location caller) {
  WriteWithTrace(LogKind::Error, text, caller);
}

LogLevel CLoger::EngineLogToMyLogLevel(LogKind kind) {
  switch (kind) {
    case LogKind::Warning:
      return LogLevel::Warning;
    case LogKind::Exception:
      return LogLevel::Exception;
    case LogKind::Assert:
      return LogLevel::Assert;
    case LogKind::Error:
      return LogLevel::Error;
    default:
      return LogLevel::Log;
  }
}

std::string CLoger::Escape(std::string_view text) {
  constexpr std::string_view kReplacementBytes = "\xef\xbf\xbd";
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const std::string_view rest = text;
    const char32_t character = Unicode::TakeCharacter(text);
    // TakeCharacter shortens `text` by what it read, so the difference in length gives the bytes
    // of this character.
    const std::string_view bytes = rest.substr(0, rest.size() - text.size());
    // Input may properly contain the replacement character, spelled with exactly these three
    // bytes. The same result from other bytes means that they could not be decoded.
    const bool isMalformed = character == Unicode::kReplacement && bytes != kReplacementBytes;
    if (!isMalformed && !IsControl(character)) {
      escaped += bytes;
      continue;
    }
    // A line feed becomes \x0a, and a malformed sequence gets one escape for each byte. Without
    // the cast, bytes from 0x80 up would be negative where char is signed.
    for (const char byte : bytes) escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
  }
  return escaped;
}

void CLoger::Init(std::string logFilePath, bool isLogToFile, LogLevel logLevel) {
  logFilePath_ = std::move(logFilePath);
  isLogToFile_ = isLogToFile;
  logLevel_ = logLevel;
  if (!isLogToFile_) return;

  ::Log::OnEntry().Set(this, "file", Bind(this, &CLoger::CacheEntry));
  // A failure here shows at the first write.
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(logFilePath_).parent_path(), error);
  // When the size cannot be read, file_size returns the largest possible number, which would pass
  // for an oversized file if `error` were not tested first.
  if (const std::uintmax_t size = std::filesystem::file_size(logFilePath_, error); !error && size > kMaxFileBytes) {
    std::filesystem::resize_file(logFilePath_, 0, error);
  }
  SchudleManger::I().LoopSchudle({this, &CLoger::WriteCache}, kLogToFileSeconds);
}

void CLoger::CacheEntry(const LogEntry& entry) {
  const LogLevel level = EngineLogToMyLogLevel(entry.kind);
  if (!isLogToFile_ || level < logLevel_) return;
  // One line for each entry, whatever its text holds.
  std::string text = Escape(entry.text);
  if (level == LogLevel::Error || level == LogLevel::Exception) text += " \r\n  StackTrace:-->" + entry.trace;
  logToFileLogCache_ +=
      fmt::format("{0}|{1}|{2}\n", DateTime::Now().ToString("yy-MM-dd HH:mm:ss"), EnumName(level), text);
}

void CLoger::Flush() {
  if (!isLogToFile_) return;
  try {
    // The zeros fill parameters that WriteCache does not use.
    WriteCache(0, 0);
  } catch (const std::exception&) {
    // Appending has stopped, as it would at the next periodic write.
  }
}

bool CLoger::WriteCache(float, int) {
  if (logToFileLogCache_.empty()) return true;
  std::ofstream file(logFilePath_, std::ios::binary | std::ios::app);
  // The exchange empties the cache before the outcome is known, so a failed batch is not written
  // again. Flushing here makes a write error show in this test instead of going unnoticed when the
  // file closes.
  if (file << std::exchange(logToFileLogCache_, {}) << std::flush) return true;

  // Throwing ends the loop, so nothing would ever empty the cache again.
  isLogToFile_ = false;
  throw std::runtime_error("Cannot append to the log file " + logFilePath_);
}
