/*
 * Reset writes each flag field directly, bypassing Store and so DoChange and any override of it.
 */
#include "model/JStateChange.h"

namespace kx {

void JStateChange::Reset() noexcept {
  commentsChanged_ = false;
  bookmarksChanged_ = false;
  toDoChanged_ = false;
  colorCodesChanged_ = false;
  watchesChanged_ = false;
  stateLoaded_ = false;
  stateSaved_ = false;
}

} // namespace kx
