/*
 * Citation helpers: AddAttachment hands the object to the list, and matching runs over Text and
 * Page joined by one blank.
 */
#include "model/JSourCite.h"

namespace kx {

void JSourCite::AddAttachment(std::unique_ptr<JAttachInfo> attachment) {
  JStringItemList<JAttachInfo>& list = attachments_.Get();
  list.AddItem(attachment->ID, attachment.get());
  static_cast<void>(attachment.release()); // the list owns it now
}

std::string JSourCite::SearchText() const {
  std::string text(Text.view());
  // The blank keeps the last word of Text apart from Page.
  text.append(" ").append(Page.view());
  return text;
}

bool JSourCite::MatchText(std::string_view pattern, MatchVariant variant) const {
  return MatchSearchText(pattern, variant, SearchText());
}

} // namespace kx
