/*
 * Records everything the program shows and answers its questions from queues that the test fills
 * beforehand. Message boxes take the next queued Answer. Input boxes and both file choosers share
 * one queue of optional strings, so answers must be queued in the order the dialogs appear. Calls
 * meant for the user-interface thread go through a UiCallQueue and run when the test calls
 * ProcessPendingEvents.
 */
#include "tests/support/RecordingFrontEnd.h"

namespace kx::test {

Answer RecordingFrontEnd::Message(std::string_view text, Buttons buttons) {
  messages.emplace_back(text);
  messageButtons.push_back(buttons);
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // With no queued answer, Ok and OkCancel boxes get Ok and every other button set gets Yes.
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

void RecordingFrontEnd::ShowStatus(StatusKind kind, std::string_view text) {
  // The kind is stored as the character value of its enumerator, so expectations can be written as
  // letters.
  statuses.push_back({static_cast<char>(kind), std::string(text)});
}

// An empty queue gives nullopt, the same result a queued nullopt gives.
static std::optional<std::string> nextInput(std::deque<std::optional<std::string>>& inputs) {
  if (inputs.empty()) return std::nullopt;
  auto v = inputs.front();
  inputs.pop_front();
  return v;
}

std::optional<std::string> RecordingFrontEnd::InputBox(std::string_view, std::string_view,
                                                       std::string_view) {
  return nextInput(inputs);
}
std::optional<std::string> RecordingFrontEnd::ChooseOpenFile(std::string_view, std::string_view,
                                                             std::string_view) {
  return nextInput(inputs);
}
std::optional<std::string> RecordingFrontEnd::ChooseSaveFile(std::string_view, std::string_view,
                                                             std::string_view) {
  return nextInput(inputs);
}

void RecordingFrontEnd::ProcessPendingEvents() {
  // The counter lets tests check how often the code under test yielded to the event loop.
  ++pendingEventCalls;
  calls_.RunPending();
}

void RecordingFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  calls_.Post(std::move(call), wait);
}

void RecordingFrontEnd::PostToUiThread(std::function<void()> call) {
  calls_.Later(std::move(call));
}

} // namespace kx::test
