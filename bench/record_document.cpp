// A save document of 1,000 variables written and read through the typed records, against
// nlohmann json's own dump and parse of the same document, in one run so the ratios hold on a
// noisy machine.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/per_item.h"
#include "engine/data/json_record.h"

namespace {

using engine::Field;
using engine::JsonFields;

// A variable of a save document: every kind of value a variable may hold.
struct Variable {
  std::string name;
  int type = 0;
  float number = 0;
  std::string text;
  bool flag = false;
  engine::Vector3 position{};
  engine::Color color;
  // Pairs each JSON key with its member. A member added to the struct needs an entry here to take
  // part in the document.
  static constexpr auto Fields() {
    return JsonFields(Field("name", &Variable::name), Field("type", &Variable::type),
                      Field("number", &Variable::number), Field("text", &Variable::text),
                      Field("flag", &Variable::flag), Field("position", &Variable::position),
                      Field("color", &Variable::color));
  }
};

struct Document {
  std::vector<Variable> variables;
  static constexpr auto Fields() { return JsonFields(Field("variables", &Document::variables)); }
};

constexpr int kVariables = 1000;

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and later calls cost no rebuilding.
const Document& Variables() {
  static const Document document = [] {
    Document made;
    for (int i = 0; i < kVariables; ++i) {
      const auto f = static_cast<float>(i);
      // Values go in by position, so their order must follow the members' declaration. For i = 10:
      // type 1, number about 1.43, flag true, position {1, -10, 3.33} and color {0.01, 0.5, 1, 1}.
      made.variables.push_back({"variable-" + std::to_string(i),
                                i % 9,
                                f / 7,
                                "value of " + std::to_string(i),
                                i % 2 == 0,
                                {f * 0.1f, -f, f / 3},
                                {f / 1000, 0.5f, 1, 1}});
    }
    return made;
  }();
  return document;
}

// The records' own output is the input of both readers and the source of the tree that is dumped,
// so all the cases work on one document.
const std::string& Text() {
  static const std::string text = engine::ToJson(Variables());
  return text;
}

// An item here is the whole document, not a variable. The byte rate uses the length of Text() for
// reads and writes alike.
void PerDocument(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
  bench::PerItem(state, 1);
}

void RecordDocumentWrite(benchmark::State& state) {
  for (auto _ : state) {
    // The string is created and freed within the loop, so its allocation counts here just as it
    // does for dump.
    std::string text = engine::ToJson(Variables());
    benchmark::DoNotOptimize(text);
  }
  PerDocument(state);
}
BENCHMARK(RecordDocumentWrite);

void NlohmannDocumentDump(benchmark::State& state) {
  // Parsed before the loop, so the timing covers dump alone.
  const engine::OrderedJson document = engine::OrderedJson::parse(Text());
  for (auto _ : state) {
    std::string text = document.dump();
    benchmark::DoNotOptimize(text);
  }
  PerDocument(state);
}
BENCHMARK(NlohmannDocumentDump);

void RecordDocumentRead(benchmark::State& state) {
  for (auto _ : state) {
    // Building and destroying all 1,000 variables is part of the measured read.
    Document read = engine::FromJson<Document>(Text());
    benchmark::DoNotOptimize(read);
  }
  PerDocument(state);
}
BENCHMARK(RecordDocumentRead);

void NlohmannDocumentParse(benchmark::State& state) {
  for (auto _ : state) {
    // This ends at a generic JSON tree, whereas the record read ends with filled structs.
    engine::OrderedJson parsed = engine::OrderedJson::parse(Text());
    benchmark::DoNotOptimize(parsed);
  }
  PerDocument(state);
}
BENCHMARK(NlohmannDocumentParse);

}  // namespace
