// Batch runs of quila-cli: many inputs in one process, one output per input in a folder,
// the files shared out among worker threads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/Opzioni.h"

namespace cli {

// One file of a batch: the input, the output, and the log when the command writes one.
struct Compito {
  std::string ingresso;
  std::string uscita;
  std::optional<std::string> log;
};

// What a command that takes many inputs tells the batch.
struct Lotto {
  const char* uso;
  const char* estensioneIngresso;  // the files a folder gives ("PTI", "QSK"), any case
  // Whether an output of the input's own kind may replace it (adjust, convert in place).
  bool sulPosto;
  // Works on one input and writes its output (and its log); returns the exit status and
  // reports its own failures, naming the file, on standard error. Runs on several threads
  // at once: it may read the settings and the pens, and change nothing shared.
  std::function<int(const Compito& compito)> lavoro;
};

// The options that ask for a batch.
inline const Opzione OpzioneCartella{"--out-dir", false};
inline const Opzione OpzioneLavoratori{"-j", false};
// The folder of the logs, one per input, for a command that writes a log.
inline const Opzione OpzioneCartellaLog{"--log-dir", false};

// Whether the command line asks for a batch (--out-dir given).
bool InLotto(const Argomenti& argomenti);

// Runs the batch over every positional argument: a file as it is named, a folder as its
// files of the input extension, in name order. Each output is the output folder's file of
// the input's base name and extension QSK (a drawing keeps its own name); with --log-dir,
// each log is the log folder's file of the input's own name. Before anything runs, a bad
// command line (-o or --log with --out-dir, a bad -j, two inputs for one file written, a
// file written over an input) exits with UsoErrato. Then every file runs, a failure goes on to the
// next, and a summary line (files, failures, time) ends the run; the status is FileNonValido when
// any failed. The caller has set the settings and the pens, which stay as they are during the run.
int EseguiLotto(const Argomenti& argomenti, const Lotto& lotto);

}  // namespace cli
