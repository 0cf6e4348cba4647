#include "baker/sound/midi.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace baker {
namespace {

constexpr long kHighBit = 0x80;
constexpr long kProgramChange = 0xc0;
constexpr long kPitchBend = 0xe0;
constexpr long kSystemExclusive = 0xf0;
constexpr long kMeta = 0xff;
constexpr long kSetTempo = 0x51;
constexpr long kDefaultTempo = 500'000;
constexpr double kMicrosecondsPerSecond = 1e6;

/// Microseconds to a quarter note, by the tick from which they hold.
using Tempos = std::map<long, long>;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  Reader Take(std::size_t count) {
    if (count > rest_.size()) throw std::runtime_error("the MIDI file is cut short");
    const Reader taken(rest_.substr(0, count));
    rest_.remove_prefix(count);
    return taken;
  }

  long BigEndian(std::size_t width) {
    long value = 0;
    for (const unsigned char byte : Take(width).rest_) value = value << 8 | byte;
    return value;
  }

  long VariableLength() {
    for (long value = 0;;) {
      const long byte = BigEndian(1);
      value = value << 7 | (byte & ~kHighBit);
      if (byte < kHighBit) return value;
    }
  }

  /// The body of the next chunk, whatever its tag.
  Reader Chunk() {
    Take(4);
    return Take(BigEndian(4));
  }

 private:
  std::string_view rest_;
};

/// Answers the tick at which the track ends. abc2midi gives every event its own status byte.
long ReadTrack(Reader track, Tempos& tempos) {
  long tick = 0;
  while (!track.AtEnd()) {
    tick += track.VariableLength();
    const long status = track.BigEndian(1);
    if (status < kSystemExclusive) {
      track.Take(status >= kProgramChange && status < kPitchBend ? 1 : 2);
      continue;
    }
    const bool setsTempo = status == kMeta && track.BigEndian(1) == kSetTempo;
    Reader data = track.Take(track.VariableLength());
    if (setsTempo) tempos[tick] = data.BigEndian(3);
  }
  return tick;
}

}  // namespace

double MidiSeconds(std::string_view file) {
  Reader reader(file);
  Reader header = reader.Chunk();
  header.Take(4);  // The format and the number of tracks.
  const long ticksPerQuarter = header.BigEndian(2);

  Tempos tempos = {{0, kDefaultTempo}};
  long end = 0;
  while (!reader.AtEnd()) end = std::max(end, ReadTrack(reader.Chunk(), tempos));
  // abc2midi ends each track a few ticks late.
  const long sixteenth = ticksPerQuarter / 4;
  end = (end + sixteenth / 2) / sixteenth * sixteenth;

  long total = 0;
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    const long start = std::min(tempo->first, end);
    total += (end - start) * tempo->second;
    end = start;
  }
  return static_cast<double>(total) / static_cast<double>(ticksPerQuarter) / kMicrosecondsPerSecond;
}

}  // namespace baker
