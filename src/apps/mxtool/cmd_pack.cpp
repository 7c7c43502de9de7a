// mxtool pack / unpack: between the readable set source and packed exercise-set files.
#include "command.h"
#include "common/file_io.h"
#include "content/set_source.h"

namespace mx::tool {
namespace {

int Pack(const std::vector<std::string>& args, Io& io) {
  std::string source_path;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if (source_path.empty()) {
      source_path = args[i];
    } else {
      io.err << "mxtool pack: unexpected argument \"" << args[i] << "\"\n";
      return 2;
    }
  }
  if (source_path.empty() || output.empty()) {
    io.err << "usage: mxtool pack SOURCE -o FILE.MC2\n";
    return 2;
  }
  std::optional<std::string> source = ReadWholeFile(source_path);
  if (!source) {
    io.err << "mxtool pack: cannot read " << source_path << "\n";
    return 1;
  }
  PackResult packed = PackSetSource(*source);
  if (!packed.ok) {
    io.err << source_path << ": " << packed.error << "\n";
    return 1;
  }
  return WriteOutput(output, packed.bytes, io) ? 0 : 1;
}

int Unpack(const std::vector<std::string>& args, Io& io) {
  std::string input;
  std::string output = "-";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if (input.empty()) {
      input = args[i];
    } else {
      io.err << "mxtool unpack: unexpected argument \"" << args[i] << "\"\n";
      return 2;
    }
  }
  if (input.empty()) {
    io.err << "usage: mxtool unpack FILE.MC2 [-o SOURCE]\n";
    return 2;
  }
  std::optional<std::string> bytes = ReadWholeFile(input);
  if (!bytes) {
    io.err << "mxtool unpack: cannot read " << input << "\n";
    return 1;
  }
  std::optional<std::string> source = UnpackSet(*bytes);
  if (!source) {
    io.err << "mxtool unpack: " << input << " is not an exercise set (no header)\n";
    return 1;
  }
  return WriteOutput(output, *source, io) ? 0 : 1;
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
