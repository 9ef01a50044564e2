#include "model/JInd.h"

namespace kx {

void JInd::AddEvent(std::unique_ptr<JGEDEvent> event) {
  events_.Get().AddItem(event->ID, event.get());
  static_cast<void>(event.release()); // the list owns it now
}

void JInd::AddAttachment(std::unique_ptr<JAttachInfo> attachment) {
  attachments_.Get().AddItem(attachment->ID, attachment.get());
  static_cast<void>(attachment.release()); // the list owns it now
}

} // namespace kx
