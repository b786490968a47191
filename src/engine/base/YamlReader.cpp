/*
 * Turns the parser's stream of events into one Data tree. Scalars and nulls are finished at once,
 * while lists and maps wait on the open_ stack until their end event. Every finished value passes
 * through Add, which makes it the root, the pending key of a map, or a child of the innermost open
 * collection. Parse drives this and then takes the root out.
 */
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale {

// Builds Data straight from the parser's events, without the library's own slower tree.
class YamlReader : public YAML::EventHandler {
 public:
  explicit YamlReader(const std::string& fileName)
      : file_(std::make_shared<const std::string>(fileName)) {
    // Text without a document raises no events, and the null root should still know its file.
    root_.file_ = file_;
  }

  Data TakeRoot() { return std::move(root_); }

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Make(Data::Kind::Null, mark), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Anchors are recorded only once their value is complete, so an alias inside its own
    // collection is not found here.
    const auto original = anchors_.find(anchor);
    if (original == anchors_.end()) Make(Data::Kind::Null, mark).Fail("a value contains itself");
    // Counts the whole subtree, before it is copied, because nested aliases multiply: a list of
    // ten aliases to a ten-element list already counts 1 + 10 * 11 = 111 values.
    aliased_ += Count(original->second);
    if (aliased_ > kMostAliasedValues) original->second.Fail("aliases expand too far");
    Add(original->second, YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                const std::string& text) override {
    Data scalar = Make(Data::Kind::Scalar, mark);
    scalar.text_ = text;
    Add(std::move(scalar), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value /*style*/) override {
    // The anchor waits with the collection, as there is nothing complete to record until Close.
    open_.push_back({Make(Data::Kind::List, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value /*style*/) override {
    open_.push_back({Make(Data::Kind::Map, mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  static constexpr std::size_t kMostAliasedValues = 200'000;

  struct Collection {
    Data data;
    YAML::anchor_t anchor;
    std::optional<Data> key;  // Read, and waiting for its value.
  };

  static std::size_t Count(const Data& data) {
    std::size_t count = 1;
    for (const Data& child : data.children_) count += Count(child);
    return count;
  }

  Data Make(Data::Kind kind, const YAML::Mark& mark) const {
    Data data;
    data.kind_ = kind;
    data.file_ = file_;
    // The parser counts lines from 0.
    data.line_ = mark.line + 1;
    return data;
  }

  void Close() {
    Collection closed = std::move(open_.back());
    // Popped before Add, so that Add sees the enclosing collection as the parent and not this one.
    open_.pop_back();
    Add(std::move(closed.data), closed.anchor);
  }

  void Add(Data value, YAML::anchor_t anchor) {
    // Copied before the key and its line are set below, so an alias does not inherit the name of
    // the entry that was anchored.
    if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
    if (open_.empty()) {
      root_ = std::move(value);
      return;
    }
    Collection& parent = open_.back();
    if (parent.data.IsMap()) {
      // Within a map, values arrive as key, value, key, value. The first of each pair is held back
      // until the second comes.
      if (!parent.key) {
        parent.key = std::move(value);
        return;
      }
      value.key_ = parent.key->Text();
      // An entry reports the line of its key, even if its value starts further down.
      value.line_ = parent.key->line_;
      // Cleared so that the next value is read as a key again.
      parent.key.reset();
      if (parent.data.Has(value.key_)) value.Fail("given twice");
    }
    parent.data.children_.push_back(std::move(value));
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Collection> open_;
  std::map<YAML::anchor_t, Data> anchors_;
  std::size_t aliased_ = 0;
  Data root_;
};

Data Data::Load(const std::string& path) { return Parse(ReadFile(path), path); }

Data Data::Parse(const std::string& text, const std::string& fileName) {
  std::istringstream stream(text);
  YamlReader reader(fileName);
  try {
    // Reads the first document only. Errors of the library become ContentError, with the line
    // counted from 1.
    YAML::Parser(stream).HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
  return reader.TakeRoot();
}

}  // namespace Quorvale
