#pragma once
// A dialog service for tests: records every text shown and answers every
// prompt from a queue. An unexpected prompt fails the test.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/dialog/CurrentFolder.h"
#include "common/dialog/DialogService.h"

class ScriptedDialogService : public DialogService {
 public:
  struct Shown {
    std::string Kind;  // "message", "box", "error", "question", "input", "open", "save", "color"
    std::string Text;  // message text, input prompt or dialog title
    std::string Title;
  };
  std::vector<Shown> Log;
  std::deque<std::optional<std::string>> InputAnswers;
  std::deque<std::optional<std::string>> FileAnswers;
  std::deque<std::optional<RGBColor>> ColorAnswers;
  std::deque<bool> QuestionAnswers;  // true for Yes
  std::vector<FileDialogRequest> FileRequests;
  // The text each input dialog was preset to, and its length limit, in order.
  std::vector<std::string> InputInitials;
  std::vector<int> InputMaxLengths;
  // The colour each colour dialog opened on, in order.
  std::vector<RGBColor> ColorInitials;

  // Texts of the message boxes and error boxes, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& s : Log)
      if (s.Kind == "message" || s.Kind == "box" || s.Kind == "error") out.push_back(s.Text);
    return out;
  }

  void ShowMessage(const std::string& text) override { Log.push_back({"message", text, ""}); }
  void MessageBox(const std::string& text, const std::string& title, MessageIcon) override {
    Log.push_back({"box", text, title});
  }
  void ShowError(const std::string& text) override { Log.push_back({"error", text, ""}); }
  bool AskYesNo(const std::string& text) override {
    Log.push_back({"question", text, ""});
    if (QuestionAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool yes = QuestionAnswers.front();
    QuestionAnswers.pop_front();
    return yes;
  }
  // Texts of the questions, in order.
  std::vector<std::string> Questions() const {
    std::vector<std::string> out;
    for (const auto& s : Log)
      if (s.Kind == "question") out.push_back(s.Text);
    return out;
  }
  std::optional<std::string> InputQuery(const std::string& title, const std::string& prompt,
                                        const std::string& initial, int maxLength) override {
    Log.push_back({"input", prompt, title});
    InputInitials.push_back(initial);
    InputMaxLengths.push_back(maxLength);
    if (InputAnswers.empty()) {
      ADD_FAILURE() << "unexpected input dialog: " << title;
      return std::nullopt;
    }
    auto answer = InputAnswers.front();
    InputAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest& r) override { return File("open", r); }
  std::optional<std::string> SaveFile(const FileDialogRequest& r) override { return File("save", r); }
  std::optional<RGBColor> PickColor(const RGBColor& initial) override {
    Log.push_back({"color", "", ""});
    ColorInitials.push_back(initial);
    if (ColorAnswers.empty()) {
      ADD_FAILURE() << "unexpected colour dialog";
      return std::nullopt;
    }
    auto answer = ColorAnswers.front();
    ColorAnswers.pop_front();
    return answer;
  }

 private:
  std::optional<std::string> File(const char* kind, const FileDialogRequest& r) {
    Log.push_back({kind, r.Title, r.Title});
    FileRequests.push_back(r);
    if (FileAnswers.empty()) {
      ADD_FAILURE() << "unexpected " << kind << " dialog";
      return std::nullopt;
    }
    auto answer = FileAnswers.front();
    FileAnswers.pop_front();
    if (answer) MakeFolderOfFileCurrent(*answer);
    return answer;
  }
};
