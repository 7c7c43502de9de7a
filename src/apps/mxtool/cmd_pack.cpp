// mxtool pack / unpack: between the readable set source and packed exercise-set files.
#include "command.h"
#include "common/file_io.h"
#include "content/set_source.h"

namespace mx::tool {
namespace {

// Reads SOURCE (standard input when it is "-") up to kMaxSetSourceBytes, packs it, and writes
// FILE.MC2 through WriteOutput. It exits with 2 for a wrong command line and 1 for a failed read,
// pack or write.
int Pack(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(args, {{"-o", 1}}, 1, "pack", io);
  if (!parsed) return 2;
  // ParseArguments already refuses a second positional argument, so only a missing SOURCE or a
  // missing -o is left to check here.
  if (parsed->positional.empty() || !parsed->Has("-o")) {
    io.err << "usage: mxtool pack SOURCE -o FILE.MC2\n";
    return 2;
  }
  const std::string& source_path = parsed->positional[0];
  std::optional<std::string> source = ReadInput(source_path, kMaxSetSourceBytes, "pack", io);
  if (!source) return 1;
  PackResult packed = PackSetSource(*source);
  // The packer's error message is printed after the source path, so the user sees which input it
  // concerns.
  if (!packed.ok) {
    io.err << ForTerminalOrUtf8(source_path) << ": " << ForTerminalOrUtf8(packed.error) << "\n";
    return 1;
  }
  return WriteOutput(parsed->Value("-o"), packed.bytes, io) ? 0 : 1;
}

// Works in the reverse direction to Pack: it reads the packed bytes under the same size limit,
// converts them with UnpackSet, and writes the readable source.
int Unpack(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(args, {{"-o", 1}}, 1, "unpack", io);
  if (!parsed) return 2;
  if (parsed->positional.empty()) {
    io.err << "usage: mxtool unpack FILE.MC2 [-o SOURCE]\n";
    return 2;
  }
  const std::string& input = parsed->positional[0];
  std::optional<std::string> bytes = ReadInput(input, kMaxSetSourceBytes, "unpack", io);
  if (!bytes) return 1;
  // UnpackSet yields nothing when the bytes are not an exercise set; the message gives a missing
  // header as the reason.
  std::optional<std::string> source = UnpackSet(*bytes);
  if (!source) {
    io.err << "mxtool unpack: " << ForTerminalOrUtf8(input)
           << " is not an exercise set (no header)\n";
    return 1;
  }
  // Without -o, the fallback "-" sends the source to standard output.
  return WriteOutput(parsed->Value("-o", "-"), *source, io) ? 0 : 1;
}

Register pack_command({"pack", "SOURCE -o FILE.MC2",
                       "pack a readable set source into an exercise-set file",
                       "  The source format is described in docs/set-source-format.md.", Pack});
Register unpack_command({"unpack", "FILE.MC2 [-o SOURCE]",
                         "write the readable source of an exercise-set file (standard output by "
                         "default)",
                         "  Packing the result again reproduces the file byte for byte.", Unpack});

}  // namespace
}  // namespace mx::tool
