// Loads artwork (assets/*.json) into symbols and checks it. A bad file is reported with
// the file, the JSON pointer of the fault and the reason.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/symbol.h"

namespace rt {

class ClassRegistry;

class LoadError : public std::runtime_error {
 public:
  LoadError(std::string file, std::string pointer, std::string reason)
      : std::runtime_error(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + reason),
        file_(std::move(file)),
        pointer_(std::move(pointer)),
        reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_, pointer_, reason_;
};

class Library {
 public:
  // Bounds that keep a hostile document from exhausting the stack or the memory.
  static constexpr int kMaxFrames = 100000;         // frames of one symbol
  static constexpr int kMaxJsonDepth = 64;          // nested JSON arrays and objects
  static constexpr int kMaxNesting = 64;            // clips nested inside one symbol's clip
  static constexpr std::size_t kMaxClips = 100000;  // clips one symbol expands to
  // The memory the symbols of one document may take: a floor and so much per byte of it.
  static constexpr std::size_t kMemoryFloor = 64u << 20;
  static constexpr std::size_t kMemoryPerByte = 64;

  // Parses one artwork document. Throws LoadError.
  void loadText(const std::string& text, const std::string& fileName);
  void loadFile(const std::string& path);
  // Loads every *.json below a directory, in name order. The files of `later` (paths
  // relative to the directory, each with the class whose first creation needs it) are only
  // found there, and deferred: they are read by prepare(); validate() reports one that is
  // missing. Throws LoadError.
  void loadDir(const std::string& dir, const std::map<std::string, std::string>& later = {});

  // Artwork read when it is first needed: `file` holds the symbol of `className` and what it
  // places, and is read by the first prepare() of that class.
  void defer(const std::string& className, std::string file);
  // Whether deferred artwork is still unread (or failed to read).
  bool waiting() const;
  // Makes the artwork deferred for `className` ready, once: reads its file, validates the
  // library with it, checks that the class has its symbol, then runs `check` (which may
  // throw LoadError). Nothing happens for a class without deferred artwork or whose artwork
  // is ready. A failure throws LoadError, and the same again at every later prepare() of the
  // class; a file that fails to parse or validate leaves the library as it was.
  void prepare(const std::string& className, const ClassRegistry& classes,
               const std::function<void()>& check = {});
  // Checks references between symbols and against the classes: unknown symbols and
  // classes, symbols that contain themselves or expand past the bounds, scripts on missing
  // frames or labels, deferred artwork whose file is missing. While deferred artwork waits, a
  // class bound to a symbol not read yet passes. Throws LoadError.
  void validate(const ClassRegistry& classes) const;

  const Symbol* find(const std::string& name) const;
  // The symbol a class is bound to: the symbol of the class's name, else the first symbol
  // naming the class.
  const Symbol* symbolOfClass(const std::string& className) const;
  const std::map<std::string, std::unique_ptr<Symbol>>& symbols() const { return symbols_; }
  // Raw JSON text of a top-level key the artwork itself does not use ("actions" of a
  // package), or "" when absent.
  std::string extra(const std::string& key) const;
  // Whether symbols may bind registered C++ classes (false for downloaded packages, which
  // are data only).
  bool allowClasses = true;
  // The document's "root" symbol name (packages), or "".
  const std::string& root() const { return root_; }

 private:
  // Each returns the names of the symbols the document added.
  std::vector<std::string> loadDocument(const std::string& text, const std::string& fileName);
  std::vector<std::string> readText(const std::string& text, const std::string& fileName);
  std::vector<std::string> readFile(const std::string& path);
  void checkExpansion() const;
  void checkClasses(const ClassRegistry& classes) const;

  struct Deferred {
    std::string file;
    bool ready = false;
    bool missing = false;                // loadDir did not find the file
    std::unique_ptr<LoadError> failure;  // set when reading or checking failed
  };

  std::map<std::string, std::unique_ptr<Symbol>> symbols_;
  std::map<std::string, Deferred> deferred_;  // by class name
  std::map<std::string, std::string> extras_;
  std::string root_;
};

}  // namespace rt
