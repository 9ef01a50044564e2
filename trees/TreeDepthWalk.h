#pragma once
// The breadth-first walk behind TreeDepth, shared by the one-person
// function and the statistics thread's TreeDepthIndex, which differ only in
// how they name persons and find children (a Graph):
//
//   using Node = ...;                       // a cheap handle of a person
//   const JInd& Person(Node) const;
//   bool IsPlaceholder(Node) const;
//   void FirstLevel(Node, std::vector<Node>&);  // children, duplicates kept
//   void BeginLevel();                      // a new, empty next level
//   int AddChildren(Node, std::vector<Node>&);  // new ones only; returns all
//   void SortLevel(std::vector<Node>&);     // into ID order
//
// Internal to the trees library.

#include "model/JInd.h"

#include <string>
#include <vector>

namespace kx::treedepth {

inline constexpr int LoopResult = -999;

// The trace of the walk; only its first lines reach the message, so later
// ones are not even formatted.
class Trace {
public:
  static constexpr std::size_t MaxLines = 177;
  bool Full() const noexcept { return lines_.size() >= MaxLines; }
  void Add(std::string line) {
    if (!Full()) lines_.push_back(std::move(line));
  }
  // " -> " before every line, a line break before lines 0, 10, 20, ...
  std::string Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (i % 10 == 0) text += "\r\n";
      text += " -> ";
      text += lines_[i];
    }
    return text;
  }

private:
  std::vector<std::string> lines_;
};

// Names the person as the file spells it: the message is about the file,
// and the statistics thread makes it too.
inline std::string LoopMessage(const JInd& last, const JInd& start, const Trace& trace) {
  return "Probable Data Loop detected for descendants of " + last.ID.str() + " " +
         last.GivenName.str() + " " + last.Surname.str() +
         ". Check the GEDCOM file and/or contact Kinvex support.  (Tree Depth for " +
         start.ID.str() + "). " + " Traceback of last few levels of Individuals: " + "\r\n" +
         trace.Text();
}

template <class Graph>
int Walk(Graph& graph, typename Graph::Node start, std::string* loopMessage) {
  using Node = typename Graph::Node;
  std::vector<Node> level;
  std::vector<Node> next;
  graph.FirstLevel(start, level);
  Trace trace;
  Node last = start;
  for (int n = 0;; ++n) {
    if (level.empty()) return n;
    trace.Add("Level[" + std::to_string(n) + "] has " + std::to_string(level.size()) + " items.");
    if (n >= 100 || level.size() > 50000) {
      if (loopMessage) *loopMessage = LoopMessage(graph.Person(last), graph.Person(start), trace);
      return LoopResult;
    }
    next.clear();
    graph.BeginLevel();
    for (std::size_t p = 0; p < level.size(); ++p) {
      const Node person = level[p];
      last = person;
      if ((n >= 97 || next.size() >= 49901) && !trace.Full())
        trace.Add(graph.Person(person).ID.str() + " {" + std::to_string(n + 1) + "}");
      if (graph.IsPlaceholder(person)) continue;
      const int children = graph.AddChildren(person, next);
      if (children > 10 && n + 1 >= 20 && !trace.Full())
        trace.Add(graph.Person(person).ID.str() + " (pos " + std::to_string(p) + " in level " +
                  std::to_string(n) + ") has " + std::to_string(children) + " children.");
    }
    graph.SortLevel(next);
    level.swap(next);
  }
}

} // namespace kx::treedepth
