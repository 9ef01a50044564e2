#pragma once
// The framing of the messages between two copies of the program on one local
// socket. All numbers are 32-bit big-endian.
//
//   request (sender -> running copy): kind, tag, length, then `length` bytes
//     kind kCopyData:      tag and block of the hand-over
//     kind kBringToFront:  tag 0, length 0
//   reply (running copy -> sender): kind, value
//     kind kWorking:  value 0; the request is being handled, keep waiting
//     kind kAnswer:   the answer to the oldest unanswered request
//
// A connection carries requests one after another; each gets zero or more
// kWorking replies and then exactly one kAnswer. A request the running copy
// cannot take (unknown kind, block too long, cut short) gets the answer 0 and
// the connection is closed.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace kx::startup {

class THandOverFrame {
public:
  // The numbers of the window messages they stand for.
  static constexpr quint32 kCopyData = 74;
  static constexpr quint32 kBringToFront = 1025;

  static constexpr quint32 kWorking = 1;
  static constexpr quint32 kAnswer = 2;

  static constexpr qsizetype kHeaderSize = 12;
  static constexpr qsizetype kReplySize = 8;
  // A command line is a few paths; anything longer is not ours.
  static constexpr quint32 kMaxBlock = 64 * 1024;

  struct Header {
    quint32 Kind = 0;
    quint32 Tag = 0;
    quint32 Length = 0;
  };
  struct Reply {
    quint32 Kind = 0;
    quint32 Value = 0;
  };

  static QByteArray EncodeRequest(quint32 kind, quint32 tag, const QByteArray& block);
  static QByteArray EncodeReply(quint32 kind, quint32 value);

  // `bytes` must hold at least kHeaderSize / kReplySize bytes; only those are read.
  static Header DecodeHeader(const char* bytes);
  static Reply DecodeReply(const char* bytes);

  // A header the receiver accepts: a known kind and a length within bounds
  // (zero for bring-to-front).
  static bool IsAcceptable(const Header& header);
};

} // namespace kx::startup
