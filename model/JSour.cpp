/*
 * Source helpers: an attachment passes from its unique_ptr into the list, which then holds the raw
 * pointer, and search joins the text fields into one string for MatchSearchText.
 */
#include "model/JSour.h"

namespace kx {

void JSour::SetNotes(const JStringItemList<JNote>* list) {
  if (!list) {
    notes_.Reset();
    return;
  }
  // The copy shares the note pointers; the notes stay the Model's.
  notes_.Get() = *list;
}

void JSour::AddAttachment(std::unique_ptr<JAttachInfo> attachment) {
  JStringItemList<JAttachInfo>& list = attachments_.Get();
  list.AddItem(attachment->ID, attachment.get());
  static_cast<void>(attachment.release()); // the list owns it now
}

void JSour::TitleFromText() {
  if (Title.empty() && !Text.empty()) Title = Text.view().substr(0, 50);
}

std::string JSour::SearchText() const {
  std::string text(Title.view());
  // Each part is preceded by a blank, even when empty.
  for (const KString* part : {&Text, &Publication, &Abbreviation, &Author})
    text.append(" ").append(part->view());
  return text;
}

bool JSour::MatchText(std::string_view pattern, MatchVariant variant) const {
  return MatchSearchText(pattern, variant, SearchText());
}

} // namespace kx
