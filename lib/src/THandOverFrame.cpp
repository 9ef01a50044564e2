/*
 * Turns handover requests and replies into frames of 32-bit big-endian words followed by any block
 * bytes, and reads them back, judging received headers by kind and length.
 */
#include "lib/src/THandOverFrame.h"

#include <QtEndian>

#include <cstddef>

namespace kx::startup {

namespace {

void Append(QByteArray& out, quint32 value) {
  char bytes[4];
  qToBigEndian(value, bytes);
  out.append(bytes, 4);
}

// Reads word `index` of the frame, so index 2 reads bytes 8 to 11, the length field.
quint32 At(const char* bytes, int index) {
  return qFromBigEndian<quint32>(bytes + 4 * static_cast<std::ptrdiff_t>(index));
}

} // namespace

// Example: kind 74, tag T and a 5-byte block give 17 bytes, the 12-byte header and then the block
// unchanged.
QByteArray THandOverFrame::EncodeRequest(quint32 kind, quint32 tag, const QByteArray& block) {
  QByteArray out;
  out.reserve(kHeaderSize + block.size());
  Append(out, kind);
  Append(out, tag);
  Append(out, static_cast<quint32>(block.size()));
  out.append(block);
  return out;
}

QByteArray THandOverFrame::EncodeReply(quint32 kind, quint32 value) {
  QByteArray out;
  out.reserve(kReplySize);
  Append(out, kind);
  Append(out, value);
  return out;
}

THandOverFrame::Header THandOverFrame::DecodeHeader(const char* bytes) {
  return {At(bytes, 0), At(bytes, 1), At(bytes, 2)};
}

THandOverFrame::Reply THandOverFrame::DecodeReply(const char* bytes) {
  return {At(bytes, 0), At(bytes, 1)};
}

bool THandOverFrame::IsAcceptable(const Header& header) {
  switch (header.Kind) {
  case kCopyData:
    return header.Length <= kMaxBlock;
  case kBringToFront:
    return header.Length == 0;
  // Every other kind is rejected, including the reply kinds.
  default:
    return false;
  }
}

} // namespace kx::startup
