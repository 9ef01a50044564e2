#pragma once
// JNote: a note of the file, level-0 or written inside another record.
// Owned by the Model's Notes list; the citations in its Citations list
// belong to the Model's Citations. Written by one parse thread while
// loading, afterwards only on the user-interface thread.

#include "model/IdGenerator.h"
#include "model/JStringItemList.h"
#include "model/KString.h"
#include "model/LazyList.h"
#include "model/TextMatch.h"

#include <string_view>

namespace kx {

class JSourCite;

class JNote {
public:
  explicit JNote(IdGenerator& ids) : ID(ids.Next(IdKind::Note)) {}
  explicit JNote(std::string_view id) : ID(id) {}
  JNote(const JNote&) = delete;
  JNote& operator=(const JNote&) = delete;

  KString Text;
  KString MatchContext;
  KString ID;
  bool Found = false;

  JStringItemList<JSourCite>& Citations() { return citations_.Get(); }
  const JStringItemList<JSourCite>& Citations() const { return citations_.View(); }
  int CitationsCount() const noexcept { return citations_.Count(); }

  // Appends a piece of text on a new line (CR LF).
  void AddText(std::string_view piece);
  void ClearContext() { MatchContext.clear(); }
  // Whether Text matches pattern; on a hit with withContext set, also
  // stores the excerpt around it in MatchContext.
  bool MatchText(std::string_view pattern, MatchVariant variant, bool withContext);

private:
  LazyList<JStringItemList<JSourCite>> citations_;
};

} // namespace kx
