// A file large enough for several parse threads must load to the same model
// every time, and to the one a single thread gives: the generated
// identifiers numbered in file order, every copy of them (list keys, a
// citation's SourceID) matching, and every list in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "browse/order/NavigationList.h"
#include "export/ObjectDump.h"
#include "gedcom/LoadPipeline.h"
#include "model/JAttachInfo.h"
#include "model/JGEDEvent.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

constexpr int kPeople = 10500; // with the other records: three threads

// Every kind of generated identifier, and inline source titles repeating
// across the threads (so the merge joins them): people with events, inline
// notes on the person, its event and its attachment, pointer and inline
// citations (one with a note beneath its source), families with inline
// citations, level-0 notes citing inline sources, level-0 sources with
// attachments and inline notes.
std::string LargeFile() {
  std::string text = "0 HEAD\n1 CHAR ANSI\n";
  for (int s = 1; s <= 20; ++s)
    text += "0 @S" + std::to_string(s) + "@ SOUR\n1 TITL Register " + std::to_string(s) +
            "\n1 NOTE source note " + std::to_string(s) + "\n1 OBJE\n2 FILE scan" +
            std::to_string(s) + ".jpg\n";
  for (int i = 1; i <= kPeople; ++i) {
    const std::string n = std::to_string(i);
    text += "0 @I" + n + "@ INDI\n1 NAME Given" + n + " /Sur" + std::to_string(i % 50) + "/\n";
    text += std::string("1 SEX ") + (i % 2 ? "M" : "F") + "\n";
    text += "1 BIRT\n2 DATE 1 JAN " + std::to_string(1800 + i % 200) + "\n2 PLAC Town" +
            std::to_string(i % 30) + ", MA\n2 SOUR @S" + std::to_string(i % 20 + 1) +
            "@\n3 PAGE p. " + n + "\n";
    text += "1 OCCU Farmer\n2 NOTE event note " + n + "\n2 SOUR Census " + std::to_string(i % 7) +
            "\n3 NOTE citation note " + n + "\n";
    text += "1 OBJE\n2 FILE photo" + n + ".jpg\n2 NOTE attachment note " + n + "\n";
    text += "1 NOTE person note " + n + "\n1 NOTE @N" + std::to_string(i % 10 + 1) + "@\n";
    if (i % 3 == 0)
      text += "0 @F" + n + "@ FAM\n1 HUSB @I" + n + "@\n1 WIFE @I" + std::to_string(i - 1) +
              "@\n1 MARR\n2 DATE 1850\n2 SOUR Parish " + std::to_string(i % 5) +
              "\n1 EVEN\n2 TYPE Party\n1 OBJE\n2 FILE family" + n + ".jpg\n";
    if (i % 1000 == 0)
      text += "0 @N" + std::to_string(i / 1000) + "@ NOTE record note\n1 SOUR Letter " +
              std::to_string(i % 3) + "\n";
  }
  return text + "0 TRLR\n";
}

std::string Keys(const TStringList& list, const Model& model, bool notes) {
  std::string text;
  for (const StringItem& entry : list) {
    text += " " + entry.Text.str();
    // A note key must name the note the parser filed under it.
    if (notes)
      if (const JNote* note = model.Notes.ItemOf(entry.Text)) text += "=" + note->Text.str();
  }
  return text;
}

std::string Attachments(const JStringItemList<JAttachInfo>& list, const Model& model) {
  std::string text;
  for (int i = 0; i < list.Count(); ++i) {
    const JAttachInfo& attachment = *list.Item(i);
    text += " [" + list.Strings(i).str() + " " + attachment.ID.str() + " " +
            attachment.FileName.str() + Keys(attachment.Notes(), model, true) + "]";
  }
  return text;
}

template <class Record>
void DescribeRecord(const Record& record, const Model& model, std::vector<std::string>& lines) {
  lines.push_back(record.ID.str() + " notes" + Keys(record.Notes(), model, true) + " cites" +
                  Keys(record.Citations(), model, false) +
                  Attachments(record.Attachments(), model));
  const auto& events = record.Events();
  for (int k = 0; k < events.Count(); ++k) {
    const JGEDEvent& event = *events.Item(k);
    lines.push_back("  " + events.Strings(k).str() + " " + event.ID.str() + " " + event.Tag.str() +
                    Keys(event.Notes(), model, true) + Keys(event.Citations(), model, false));
  }
}

// The object dump and every identifier of the model with what it names.
std::vector<std::string> Describe(const Model& model) {
  std::vector<std::string> lines = ObjectDumpLines(model);
  for (int i = 0; i < model.Individuals.Count(); ++i)
    DescribeRecord(*model.Individuals.Item(i), model, lines);
  for (int i = 0; i < model.Families.Count(); ++i)
    DescribeRecord(*model.Families.Item(i), model, lines);
  for (int i = 0; i < model.Notes.Count(); ++i) {
    const JNote& note = *model.Notes.Item(i);
    lines.push_back(note.ID.str() + " " + note.Text.str() + Keys(note.Citations(), model, false));
  }
  for (int i = 0; i < model.Sources.Count(); ++i) {
    const JSour& source = *model.Sources.Item(i);
    lines.push_back(source.ID.str() + " " + source.Title.str() + Keys(source.Notes(), model, true) +
                    Attachments(source.Attachments(), model));
  }
  for (const auto& citation : model.Citations)
    lines.push_back(citation->ID.str() + " " + citation->SourceID.str() + " " +
                    (citation->Source ? citation->Source->ID.str() : "-") + " " +
                    citation->Context.str() + " " + citation->Page.str() +
                    Keys(citation->Notes(), model, true) +
                    Attachments(citation->Attachments(), model));
  return lines;
}

class LoadDeterminism : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    dir = new test::TempDir;
    file = dir->write("large.ged", LargeFile()).string();
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  // The description of one load with at most threadLimit parse threads;
  // with threadLines the debug log keeps the threads' lines, so the threads
  // are as many as the records say, else as the machine runs.
  std::vector<std::string> Load(int threadLimit, bool threadLines = true) {
    test::RecordingFrontEnd frontEnd;
    Settings settings{frontEnd, dir->path() / "Kinvex.ini"};
    DebugLog log{(dir->path() / "Kinvex.log").string()};
    if (threadLines) {
      log.OpenLog(false, frontEnd);
      log.SetLogLevel(1);
    }
    LoadPipeline pipeline(frontEnd, settings, log);
    pipeline.SetParseThreadLimit(threadLimit);
    EXPECT_TRUE(pipeline.LoadFile(file));
    pipeline.WaitForBackgroundThreads();
    FillNavigationList(pipeline.GetModel());
    threadsUsed = pipeline.LastThreadCount();
    EXPECT_EQ(frontEnd.messages, std::vector<std::string>{});
    const Model& model = pipeline.GetModel();
    serials.clear();
    for (const auto& citation : model.Citations)
      serials["KXC"].push_back(citation->ID.str());
    for (int i = 0; i < model.Notes.Count(); ++i)
      serials[model.Notes.Strings(i).str().substr(0, 3)].push_back(model.Notes.Strings(i).str());
    auto collect = [this](const auto& record) {
      for (int k = 0; k < record.EventsCount(); ++k)
        serials["KXE"].push_back(record.Events().Item(k)->ID.str());
      for (int k = 0; k < record.AttachmentsCount(); ++k)
        serials["KXA"].push_back(record.Attachments().Item(k)->ID.str());
    };
    for (int i = 0; i < model.Individuals.Count(); ++i)
      collect(*model.Individuals.Item(i));
    for (int i = 0; i < model.Families.Count(); ++i)
      collect(*model.Families.Item(i));
    for (int i = 0; i < model.Sources.Count(); ++i)
      for (int k = 0; k < model.Sources.Item(i)->AttachmentsCount(); ++k)
        serials["KXA"].push_back(model.Sources.Item(i)->Attachments().Item(k)->ID.str());
    return Describe(model);
  }

  static test::TempDir* dir;
  static std::string file;
  int threadsUsed = 0;
  std::map<std::string, std::vector<std::string>> serials;
};

test::TempDir* LoadDeterminism::dir = nullptr;
std::string LoadDeterminism::file;

TEST_F(LoadDeterminism, EveryLoadGivesTheModelOneThreadGives) {
  const std::vector<std::string> single = Load(1);
  ASSERT_EQ(threadsUsed, 1);
  const int machine = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 5);
  for (int run = 0; run < 4; ++run) {
    const bool threadLines = run % 2 == 0;
    const std::vector<std::string> several = Load(5, threadLines);
    ASSERT_EQ(threadsUsed, threadLines ? 3 : machine);
    ASSERT_EQ(several.size(), single.size());
    // The first line that differs, rather than two hundred thousand.
    const auto differ = std::mismatch(several.begin(), several.end(), single.begin());
    EXPECT_TRUE(differ.first == several.end())
        << "run " << run << ": " << *differ.first << " / " << *differ.second;
  }
}

TEST_F(LoadDeterminism, GeneratedIdentifiersNumberFromOneWithoutGaps) {
  for (const bool threadLines : {true, false}) {
    Load(5, threadLines);
    ASSERT_GE(threadsUsed, 2);
    // Every citation, inline note, event and attachment made is kept, so
    // every serial up to their number is used once (inline sources joined by
    // title leave gaps, so they are not counted here).
    for (const std::string prefix : {"KXA", "KXE", "KXC", "KXN"}) {
      std::vector<std::string> ids = serials[prefix];
      EXPECT_GT(ids.size(), std::size_t(kPeople)) << prefix;
      std::sort(ids.begin(), ids.end());
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string serial = std::to_string(i + 1);
        ASSERT_EQ(ids[i], prefix + std::string(10 - serial.size(), '0') + serial) << prefix;
      }
    }
  }
}

} // namespace
} // namespace kx
