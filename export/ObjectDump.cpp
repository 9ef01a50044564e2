/*
 * Builds the debug dump line by line: an opening banner, then dashed section headings for people,
 * families, sources, citations and notes, with each object on a line starting with ">", then a
 * closing banner. People and families are written as semicolon-delimited text. Each person is
 * followed by its multimedia links and, when it has events, a heading and one line per event tag
 * with its description.
 */
#include "export/ObjectDump.h"

#include "model/AsDelimitedText.h"
#include "model/JAttachInfo.h"
#include "model/Model.h"
#include "model/TagDescription.h"

namespace kx {

namespace {

// Attachments that point to a multimedia record, with the file the record
// gave them (inline attachments are not dumped).
void DumpMultimediaLinks(const JInd& person, std::vector<std::string>& lines) {
  // Lines read ">OBJE @ID@ " and then the file name; a null attachment is skipped as well.
  const auto& attachments = person.Attachments();
  for (int k = 0; k < attachments.Count(); ++k)
    if (const JAttachInfo* attachment = attachments.Item(k);
        attachment && !attachment->RecordID.empty())
      lines.push_back(">OBJE @" + attachment->RecordID + "@ " + attachment->FileName);
}

void DumpPeople(const Model& model, std::vector<std::string>& lines) {
  lines.emplace_back("--------------People------------");
  for (int i = 0; i < model.NavigationList.Count(); ++i) {
    const JInd& person = *model.NavigationList.Item(i);
    lines.push_back(">" + AsDelimitedText(person, ";"));
    DumpMultimediaLinks(person, lines);
    // The events heading appears only for a person who has events; families get no heading before
    // theirs.
    if (person.EventsCount() == 0) continue;
    lines.emplace_back("(----Person Events---)");
    const auto& events = person.Events();
    for (int k = 0; k < events.Count(); ++k) {
      const KString& tag = events.Item(k)->Tag;
      lines.push_back(">" + tag + " " + TagDescription(tag));
    }
  }
}

void DumpFamilies(const Model& model, std::vector<std::string>& lines) {
  lines.emplace_back("--------------Families------------");
  for (int i = 0; i < model.Families.Count(); ++i) {
    const JFam& family = *model.Families.Item(i);
    lines.push_back(">" + AsDelimitedText(family, ";"));
    const auto& events = family.Events();
    for (int k = 0; k < events.Count(); ++k) {
      const KString& tag = events.Item(k)->Tag;
      // Each family event line starts with the family ID, with the tag appended directly after it,
      // then a blank and the tag's description.
      std::string line = ">" + family.ID;
      line.append(tag.view()).append(" ").append(TagDescription(tag));
      lines.push_back(std::move(line));
    }
  }
}

void DumpTexts(const Model& model, std::vector<std::string>& lines) {
  lines.emplace_back("--------------Sources------------");
  for (int i = 0; i < model.Sources.Count(); ++i)
    lines.push_back(">" + model.Sources.Item(i)->Title);
  lines.emplace_back("--------------Citations------------");
  // Citations are iterated directly rather than by index like the other lists.
  for (const auto& citation : model.Citations)
    lines.push_back(">" + citation->Context);
  lines.emplace_back("--------------Notes------------");
  for (int i = 0; i < model.Notes.Count(); ++i)
    lines.push_back(">" + model.Notes.Item(i)->Text);
}

} // namespace

std::vector<std::string> ObjectDumpLines(const Model& model) {
  std::vector<std::string> lines;
  lines.emplace_back("========  DEBUG DUMP FOLLOWS ===========");
  DumpPeople(model, lines);
  DumpFamilies(model, lines);
  DumpTexts(model, lines);
  lines.emplace_back("========  DEBUG DUMP COMPLETE ===========");
  return lines;
}

} // namespace kx
