#include "model/JInd.h"

namespace kx {

void JInd::AddEvent(std::unique_ptr<JGEDEvent> event) {
  events_.Get().AddItem(event->ID, event.get());
  event.release();
}

void JInd::AddAttachment(std::unique_ptr<JAttachInfo> attachment) {
  attachments_.Get().AddItem(attachment->ID, attachment.get());
  attachment.release();
}

} // namespace kx
