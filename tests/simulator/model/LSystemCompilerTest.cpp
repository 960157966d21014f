/*
 * Checks CompileLSystem, which validates a header of name and brace, Iterations, Angle, Diameter
 * and Axiom, collects rules and end rules split by ENDRULE, rewrites the axiom and reports through
 * a FakeCompilerPort. Each test checks the port's events, log, messages, progress, sliders and
 * editor, and the state's header values, rules and derived string. The state persists between
 * compiles within a test, which several tests use to show what a failing compile leaves in place.
 */
#include "simulator/model/LSystemCompiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FakeCompilerPort.h"
#include "simulator/model/SimulationStartUp.h"

namespace {

using lsystem::CompileLSystem;
using lsystem::CompileOutcome;
using Lines = std::vector<std::string>;

// These separate the report: 39 dashes under the heading, and 29 equals signs around the derived
// string.
const std::string kDashes(39, '-');
const std::string kEquals(29, '=');

class Compiler : public ::testing::Test {
 protected:
  // state is declared before port, so it already exists when the port is built from it. The
  // start-up settings put the sliders at 450 and 10.
  Compiler() : state(MakeSimulationState()), port(*state) { ApplyStartUp(*state, "/start"); }

  // Only events, messages and progress are cleared. The port's log, editor, report, name and
  // sliders carry over, as does the whole state.
  lsystem::CompileResult Compile(const Lines& lines) {
    port.Events.clear();
    port.Messages.clear();
    port.ProgressValues.clear();
    return CompileLSystem(*state, lines, fs, port);
  }

  // A well-formed L-system with these rules.
  static Lines System(const std::string& axiom, int iterations, const Lines& rules) {
    // Angle 45 and diameter 1 match the start-up sliders, so the header fires no change handlers.
    Lines l = {"Plant{", "Iterations=" + std::to_string(iterations), "Angle=45", "Diameter=1",
               "Axiom=" + axiom};
    l.insert(l.end(), rules.begin(), rules.end());
    l.push_back("}");
    return l;
  }

  std::unique_ptr<SimulationState> state;
  FakeCompilerPort port;
  FormatSettings fs;  // "." and ","
};

// Each header pass sets the colour to black and then rewrites the whole log so far, so the log
// events grow line by line.
TEST_F(Compiler, TheEditorsDefaultTextPassesWithEveryEffectInOrder) {
  const auto r = Compile({"Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1",
                          "     Axiom=I", "}"});
  EXPECT_EQ(r.Outcome, CompileOutcome::Completed);
  const std::string report = "This is the result of syntax checked.\n" + kDashes +
                             "\nIteration = 1\nDirection = 45\nThickness = 1\nAxiom = I\n" +
                             kEquals + "\nThe Result String after running at 1 iterations.\nI\n" +
                             kEquals + "\nEnd of Compiling\n";
  const std::vector<std::string> expected = {
      "cursor:hourglass",
      "progress:0",
      "report:L-system Results",
      "name:Plant",
      "logcolor:black",
      "log:Header Pass.\n",
      "logcolor:black",
      "log:Header Pass.\nIterations Pass.\n",
      // The sliders already stand at 450 and 10: no change handler runs.
      "logcolor:black",
      "log:Header Pass.\nIterations Pass.\nAngle Pass.\n",
      "logcolor:black",
      "log:Header Pass.\nIterations Pass.\nAngle Pass.\nDiameter Pass.\n",
      "logcolor:black",
      "log:Header Pass.\nIterations Pass.\nAngle Pass.\nDiameter Pass.\nAxiom Pass.\n",
      "message:Rule=0, EndRule=0",
      "report:" + report,
      "message:all string =1",
      "message:Generate Completed",
      "cursor:default",
  };
  EXPECT_EQ(port.Events, expected);
  EXPECT_EQ(state->DerivedString, "I");
  EXPECT_EQ(state->CompileReport, report);
  EXPECT_EQ(state->Iterations, 1);
  EXPECT_EQ(state->LsysAngle, 45.0);
  EXPECT_EQ(state->LsysDiameter, 1.0);
  EXPECT_EQ(state->Axiom, "I");
  EXPECT_EQ(state->RuleCount, 0);
  EXPECT_EQ(state->EndRuleCount, 0);
}

// Rules print as predecessor:successor, split at the last '='. Outer blanks are trimmed and inner
// ones kept, so "  B = A=B=C  " gives "B = A=B" and "C". Rule slots are numbered from 1, and the
// name drops the blank before its brace.
TEST_F(Compiler, ReportListsRulesAndEndRules) {
  Compile({"Tree {", "Iterations=2", "Angle=22.5", "Diameter=0.5", "Axiom=A", "A=IB",
           "  B = A=B=C  ", "ENDRULE", "I=IL", "}"});
  const std::string report = "This is the result of syntax checked.\n" + kDashes +
                             "\nIteration = 2\nDirection = 22.5\nThickness = 0.5\nAxiom = A\n"
                             "Rule 1 = A:IB\nRule 2 = B = A=B:C\nEndRule 1 = I:IL\n" +
                             kEquals + "\nThe Result String after running at 2 iterations.\n" +
                             state->DerivedString + "\n" + kEquals + "\nEnd of Compiling\n";
  EXPECT_EQ(state->CompileReport, report);
  EXPECT_EQ(port.Report, report);
  EXPECT_EQ(port.Name, "Tree");
  EXPECT_EQ(port.Messages[0], "Rule=2, EndRule=1");
  EXPECT_EQ(state->Rules[2].Predecessor, "B = A=B");
  EXPECT_EQ(state->Rules[2].Successor, "C");
}

struct DerivationCase {
  const char* name;
  std::string axiom;
  int iterations;
  Lines rules;
  std::string derived;
};

// Each rule is a separate pass over the whole string, taken in order, so A=IB turns A into IB and
// then B=AI makes IAI. Predecessors of two characters or none rewrite nothing. End rules run once
// after the iterations, even for zero or negative counts.
TEST_F(Compiler, DerivesTheString) {
  const DerivationCase cases[] = {
      {"rules act one after the other", "A", 1, {"A=IB", "B=AI"}, "IAI"},
      {"doubling", "I", 3, {"I=II"}, "IIIIIIII"},
      {"two-character predecessor", "AB", 2, {"AB=C"}, "AB"},
      {"empty predecessor", "AB", 2, {"=C"}, "AB"},
      {"empty successor deletes", "AIAA", 1, {"A="}, "I"},
      {"zero iterations, end rules once", "A", 0, {"A=AA", "ENDRULE", "A=AB", "B=C"}, "AC"},
      {"negative iterations", "A", -3, {"A=AA", "ENDRULE", "A=AB"}, "AB"},
      {"end rules after the iterations", "A", 2, {"A=AA", "ENDRULE", "A=B"}, "BBBB"},
      {"branches", "I", 1, {"I=I[+I]I[-I]I"}, "I[+I]I[-I]I"},
  };
  for (const DerivationCase& c : cases) {
    Compile(System(c.axiom, c.iterations, c.rules));
    EXPECT_EQ(state->DerivedString, c.derived) << c.name;
    EXPECT_EQ(port.Messages.at(1), "all string =" + std::to_string(c.derived.size())) << c.name;
  }
}

TEST_F(Compiler, RulesThatMatchNothingAreStillReported) {
  Compile(System("AB", 1, {"AB=C", "=C"}));
  EXPECT_NE(state->CompileReport.find("\nRule 1 = AB:C\nRule 2 = :C\n"), std::string::npos);
  EXPECT_EQ(state->DerivedString, "AB");
}

struct SliderCase {
  const char* angle;
  const char* diameter;
  std::vector<std::string> changes;  // change handlers that run
  float petioleAngle;
  double nodeDiameter;
};

// Each slider takes ten times its value, rounded half to even. The angle slider is held to
// -720..720 and the diameter slider to 1..100, and PetioleAngle and NodeDiameter become the slider
// value / 10. A handler runs only when the slider changes. For 0.05, 0.5 rounds to 0 and is lifted
// to 1.
TEST_F(Compiler, HeaderValuesMoveTheSlidersLikeTheWorkbenchDoes) {
  const SliderCase cases[] = {
      {"45", "1", {}, 45.0f, 1.0},                                   // already there
      {"100", "20", {"TrackBar10Change:720", "TrackBar20Change:100"}, 72.0f, 10.0},
      {"-100", "0", {"TrackBar10Change:-720", "TrackBar20Change:1"}, -72.0f, 0.1},
      {"45.1", "2.5", {"TrackBar10Change:451", "TrackBar20Change:25"}, 45.1f, 2.5},
      {"0.25", "0.05", {"TrackBar10Change:2", "TrackBar20Change:1"}, 0.2f, 0.1},  // halves to even
      // 0.35 and 0.15 are held just below themselves, so x 10 rounds down.
      {"0.35", "0.15", {"TrackBar10Change:3", "TrackBar20Change:1"}, 0.3f, 0.1},
      {"1E300", "-1E300", {"TrackBar10Change:720", "TrackBar20Change:1"}, 72.0f, 0.1},
      {"1E400", "-1E400", {"TrackBar10Change:720", "TrackBar20Change:1"}, 72.0f, 0.1},
  };
  for (const SliderCase& c : cases) {
    port.TrackBar10 = 450;
    port.TrackBar20 = 10;
    state->PetioleAngle = 45.0f;
    state->NodeDiameter = 1.0;
    Compile({"P{", "Iterations=1", std::string("Angle=") + c.angle,
             std::string("Diameter=") + c.diameter, "Axiom=I", "}"});
    std::vector<std::string> changes;
    for (const auto& e : port.Events) {
      if (e.rfind("TrackBar", 0) == 0) changes.push_back(e);
    }
    EXPECT_EQ(changes, c.changes) << c.angle;
    EXPECT_EQ(state->PetioleAngle, c.petioleAngle) << c.angle;
    EXPECT_EQ(state->NodeDiameter, c.nodeDiameter) << c.diameter;
  }
}

// The report prints the header value itself, while the slider stops at 720, so the angle becomes
// 72.
TEST_F(Compiler, AnAngleOf100IsReportedWholeWhileTheSliderStopsAt720) {
  Compile({"P{", "Iterations=1", "Angle=100", "Diameter=1", "Axiom=I", "}"});
  EXPECT_NE(state->CompileReport.find("\nDirection = 100\n"), std::string::npos);
  EXPECT_EQ(port.TrackBar10, 720);
  EXPECT_EQ(state->PetioleAngle, 72.0f);
  // The handler runs between storing the angle and logging the pass.
  const auto& e = port.Events;
  const auto change = std::find(e.begin(), e.end(), "TrackBar10Change:720");
  ASSERT_NE(change, e.end());
  EXPECT_EQ(*(change - 1), "log:Header Pass.\nIterations Pass.\n");
  EXPECT_EQ(*(change + 1), "logcolor:black");
}

TEST_F(Compiler, ValuesPastTheDoubleRangeAreReportedAsInfinite) {
  Compile({"P{", "Iterations=1", "Angle=1E400", "Diameter=-1E400", "Axiom=I", "}"});
  EXPECT_NE(state->CompileReport.find("\nDirection = INF\nThickness = -INF\n"), std::string::npos);
}

// The header's 450 differs from the user's 100, so the handler runs and restores the angle.
TEST_F(Compiler, SlidersMovedByTheUserBeforeCompilingAreMovedBack) {
  port.TrackBar10 = 100;
  Compile({"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=I", "}"});
  EXPECT_EQ(port.TrackBar10, 450);
  EXPECT_EQ(state->PetioleAngle, 45.0f);
}

struct KeyLineCase {
  const char* line2;
  bool passes;
};

// Keys match in any case, and blanks around the key, the '=' and the value are ignored. The key
// must be exactly Iterations, and both '=' and a value are required.
TEST_F(Compiler, KeyLinesAreReadLeniently) {
  const KeyLineCase cases[] = {
      {"  ITERATIONS = 3  ", true}, {"iterations=3", true}, {"\tIterations\t=\t3", true},
      {"Iteration=3", false},       {"Iterations3", false}, {"Iterations=", false},
      {"Iterations", false},        {"= 3", false},         {"", false},
  };
  for (const KeyLineCase& c : cases) {
    const auto r = Compile({"P{", c.line2, "Angle=45", "Diameter=1", "Axiom=I", "}"});
    EXPECT_EQ(r.Outcome == CompileOutcome::Completed, c.passes) << c.line2;
    if (c.passes) {
      EXPECT_EQ(state->Iterations, 3) << c.line2;
    }
  }
}

struct HeaderErrorCase {
  Lines lines;
  int failedLine;
  std::string log;
  std::string message;
};

// Each case breaks one header line. The log lists the passes before it and then the error, turned
// red, and the last four events are the message, the colour, the log and the cursor reset.
TEST_F(Compiler, TheFirstFailingHeaderLineIsLoggedInRed) {
  const std::string p1 = "Header Pass.\n", p2 = "Iterations Pass.\n", p3 = "Angle Pass.\n",
                    p4 = "Diameter Pass.\n";
  const HeaderErrorCase cases[] = {
      {{"{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=I", "}"},
       1,
       "Error line 1 : \"Lsystem Head Name\", Such as Lsystem1 {\n",
       "Lsystem Error in line 1,\"Lsystem Name {\""},
      {{"Plant", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=I", "}"},
       1,
       "Error line 1 : \"Lsystem Head Name\", Such as Lsystem1 {\n",
       "Lsystem Error in line 1,\"Lsystem Name {\""},
      {{"P{", "Iteration=1", "Angle=45", "Diameter=1", "Axiom=I", "}"},
       2,
       p1 + "Error line 2 : \"Iterations=N\", Such as Iterations=3\n",
       "Iterations Error in line 2,\"Iterations=N\""},
      {{"P{", "Iterations=1", "Angle 45", "Diameter=1", "Axiom=I", "}"},
       3,
       p1 + p2 + "Error line 3 : \"Angle=N\", Such as Angle=45\n",
       "Angle Error in line 3,\"Angle=N\""},
      {{"P{", "Iterations=1", "Angle=45", "Diameter=", "Axiom=I", "}"},
       4,
       p1 + p2 + p3 + "Error line 4 : \"Diameter=N\", Such as Diameter=20\n",
       "Diameter Error in line 4,\"Diameter=N\""},
      {{"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom =  ", "}"},
       5,
       p1 + p2 + p3 + p4 + "Error line 5 : \"Axiom=String\", Such as Axiom=I[-IL][+IL]IF\n",
       "Axiom Error in line 5,\"Axiom=String\""},
  };
  for (const HeaderErrorCase& c : cases) {
    const auto r = Compile(c.lines);
    EXPECT_EQ(r.Outcome, CompileOutcome::HeaderError);
    EXPECT_EQ(r.FailedLine, c.failedLine);
    EXPECT_EQ(port.Log, c.log);
    EXPECT_EQ(port.Color, LogColor::Red);
    EXPECT_EQ(port.Messages, std::vector<std::string>{c.message});
    const std::vector<std::string> tail = {"message:" + c.message, "logcolor:red", "log:" + c.log,
                                           "cursor:default"};
    ASSERT_GE(port.Events.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(port.Events.end() - 4, port.Events.end()), tail)
        << c.failedLine;
  }
}

// A header error keeps what the passing lines stored, here the name and Iterations 7. The
// derivation, report, rules and axiom stay from the last completed compile.
TEST_F(Compiler, AFailingHeaderLineKeepsTheValuesBeforeItAndTheLastResults) {
  Compile(System("I", 2, {"I=II"}));
  const std::string report = state->CompileReport;
  Compile({"Other{", "Iterations=7", "Angle:45", "Diameter=1", "Axiom=A", "}"});
  EXPECT_EQ(port.Log,
            "Header Pass.\nIterations Pass.\nError line 3 : \"Angle=N\", Such as Angle=45\n");
  EXPECT_EQ(port.Name, "Other");
  EXPECT_EQ(state->Iterations, 7);
  EXPECT_EQ(state->DerivedString, "IIII");
  EXPECT_EQ(state->CompileReport, report);
  EXPECT_EQ(state->RuleCount, 1);
  EXPECT_EQ(state->Axiom, "I");
}

// An iterations value outside the int32 range, or an angle or diameter that does not parse, ends
// with ConversionError while the log stays black.
TEST_F(Compiler, ANumberThatDoesNotConvertEndsWithTheConversionError) {
  struct Case {
    Lines lines;
    std::string error;
    std::string log;
  } cases[] = {
      {{"P{", "Iterations=abc", "Angle=45", "Diameter=1", "Axiom=I", "}"},
       "'abc' is not a valid integer value",
       "Header Pass.\n"},
      {{"P{", "Iterations=3000000000", "Angle=45", "Diameter=1", "Axiom=I", "}"},
       "'3000000000' is not a valid integer value",
       "Header Pass.\n"},
      {{"P{", "Iterations=1", "Angle=4x5", "Diameter=1", "Axiom=I", "}"},
       "'4x5' is not a valid floating point value",
       "Header Pass.\nIterations Pass.\n"},
      {{"P{", "Iterations=1", "Angle=45", "Diameter=4,5", "Axiom=I", "}"},
       "'4,5' is not a valid floating point value",
       "Header Pass.\nIterations Pass.\nAngle Pass.\n"},
  };
  for (const Case& c : cases) {
    state->Iterations = 99;
    const auto r = Compile(c.lines);
    EXPECT_EQ(r.Outcome, CompileOutcome::ConversionError);
    EXPECT_EQ(port.Messages, std::vector<std::string>{c.error});
    EXPECT_EQ(port.Log, c.log);
    EXPECT_EQ(port.Color, LogColor::Black);
    // The cursor comes back before the error box, as when the handler ends.
    EXPECT_EQ(std::vector<std::string>(port.Events.end() - 2, port.Events.end()),
              (std::vector<std::string>{"cursor:default", "error:" + c.error}));
  }
  EXPECT_EQ(state->Iterations, 1);  // stored by the line before the failing one
}

// With ',' as decimal separator, "22,5" converts, prints back with a comma and sets the slider to
// 225; a '.' then fails.
TEST_F(Compiler, NumbersUseTheLocalesDecimalSeparator) {
  fs.DecimalSeparator = ',';
  Compile({"P{", "Iterations=1", "Angle=22,5", "Diameter=0,5", "Axiom=I", "}"});
  EXPECT_EQ(state->LsysAngle, 22.5);
  EXPECT_NE(state->CompileReport.find("\nDirection = 22,5\nThickness = 0,5\n"), std::string::npos);
  EXPECT_EQ(port.TrackBar10, 225);
  const auto r = Compile({"P{", "Iterations=1", "Angle=22.5", "Diameter=1", "Axiom=I", "}"});
  EXPECT_EQ(r.Outcome, CompileOutcome::ConversionError);
  EXPECT_EQ(port.Messages, std::vector<std::string>{"'22.5' is not a valid floating point value"});
}

// With five lines, a message appears between the usual start events and the cursor reset, and the
// log is never written.
TEST_F(Compiler, FewerThanSixLinesStopsBeforeTheLog) {
  port.Log = "earlier log";
  const auto r = Compile({"Plant{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=I"});
  EXPECT_EQ(r.Outcome, CompileOutcome::TooFewLines);
  EXPECT_EQ(port.Events, (std::vector<std::string>{
                             "cursor:hourglass", "progress:0", "report:L-system Results",
                             "message:Incorrect L-system, Please Enter L-system Code.",
                             "cursor:default"}));
  EXPECT_EQ(port.Log, "earlier log");
}

// The rules still compile after the repair.
TEST_F(Compiler, AMissingClosingBraceIsRepaired) {
  // A last line with text gains a "}" after it.
  Compile({"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=A", "A=B"});
  EXPECT_EQ(port.Editor,
            (Lines{"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=A", "A=B", "}"}));
  EXPECT_EQ(state->DerivedString, "B");
  // A blank last line becomes the "}".
  Compile({"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=A", "A=B", "  "});
  EXPECT_EQ(port.Editor,
            (Lines{"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=A", "A=B", "}"}));
  EXPECT_EQ(port.Messages[0], "Rule=1, EndRule=0");
  // The repaired text reaches the editor after the log and before the counts.
  const auto& e = port.Events;
  const auto editor = std::find_if(e.begin(), e.end(),
                                   [](const std::string& x) { return x.rfind("editor:", 0) == 0; });
  ASSERT_NE(editor, e.end());
  EXPECT_EQ(*(editor - 1),
            "log:Header Pass.\nIterations Pass.\nAngle Pass.\nDiameter Pass.\nAxiom Pass.\n");
  EXPECT_EQ(*(editor + 1), "message:Rule=1, EndRule=0");
  // With a brace the editor is left alone.
  port.Editor.clear();
  Compile(System("A", 1, {"A=B"}));
  EXPECT_TRUE(port.Editor.empty());
}

// The blank line after ENDRULE is counted as one empty end rule, which rewrites nothing.
TEST_F(Compiler, ABlankLastLineAfterEndRuleBecomesAnEndRule) {
  Compile({"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=A", "A=B", "ENDRULE", ""});
  EXPECT_EQ(port.Messages[0], "Rule=1, EndRule=1");
  EXPECT_EQ(state->EndRuleCount, 1);
  EXPECT_NE(state->CompileReport.find("\nRule 1 = A:B\nEndRule 1 = :\n"), std::string::npos);
  EXPECT_EQ(state->DerivedString, "B");
}

// Reading stops at the first "}", and the blank line among the rules is skipped.
TEST_F(Compiler, LinesAfterTheFirstClosingBraceAreIgnored) {
  Compile({"P{", "Iterations=1", "Angle=45", "Diameter=1", "Axiom=A", "", "A=B", "}", "Q{",
           "Iterations=5", "A=C", "}"});
  EXPECT_EQ(state->RuleCount, 1);
  EXPECT_EQ(state->Iterations, 1);
  EXPECT_EQ(state->DerivedString, "B");
}

// The separator is matched after trimming; with no rules after it, the end-rule count is 0.
TEST_F(Compiler, EndRuleLineInAnyCaseWithNothingAfterIt) {
  Compile(System("A", 1, {"A=B", " endRule "}));
  EXPECT_EQ(port.Messages[0], "Rule=1, EndRule=0");
  EXPECT_EQ(state->EndRuleCount, 0);
  EXPECT_EQ(state->DerivedString, "B");
}

// Only the first RuleCount and EndRuleCount slots are replaced, so Rules[2], Rules[3] and
// EndRules[2] keep the first compile's productions.
TEST_F(Compiler, SlotsAboveTheNewCountsKeepTheirProductions) {
  Compile(System("A", 1, {"A=B", "B=C", "C=D", "ENDRULE", "D=E", "E=F"}));
  Compile(System("A", 1, {"A=X", "ENDRULE", "X=Y"}));
  EXPECT_EQ(state->RuleCount, 1);
  EXPECT_EQ(state->Rules[1].Successor, "X");
  EXPECT_EQ(state->Rules[2].Predecessor, "B");
  EXPECT_EQ(state->Rules[3].Successor, "D");
  EXPECT_EQ(state->EndRuleCount, 1);
  EXPECT_EQ(state->EndRules[2].Predecessor, "E");
  EXPECT_EQ(state->DerivedString, "Y");
}

// The line fills slot 1 with an empty predecessor and successor, which rewrite nothing.
TEST_F(Compiler, ARuleWithoutEqualsSignIsAnEmptyProduction) {
  Compile(System("A", 1, {"A=B"}));
  Compile(System("A", 1, {"AtoB"}));
  EXPECT_EQ(state->Rules[1].Predecessor, "");
  EXPECT_EQ(state->Rules[1].Successor, "");
  EXPECT_NE(state->CompileReport.find("\nRule 1 = :\n"), std::string::npos);
  EXPECT_EQ(state->DerivedString, "A");
}

// Rules are counted before anything is stored, so 21 of either kind stop the compile and leave the
// earlier compile's counts, slot 1, derivation and report as they were.
TEST_F(Compiler, MoreThanTwentyRulesStopAfterCollectingThem) {
  Compile(System("A", 1, {"A=B"}));
  const std::string report = state->CompileReport;
  Lines many;
  for (int i = 0; i < 21; ++i) many.push_back("A=A" + std::to_string(i));
  Lines manyEndRules = {"A=C", "ENDRULE"};
  manyEndRules.insert(manyEndRules.end(), many.begin(), many.end());
  for (const bool endRules : {false, true}) {
    const auto r = Compile(System("A", 1, endRules ? manyEndRules : many));
    EXPECT_EQ(r.Outcome, CompileOutcome::TooManyRules);
    EXPECT_EQ(port.Messages,
              std::vector<std::string>{std::string(endRules ? "Too many end rules: 21."
                                                            : "Too many rules: 21.") +
                                       " An L-system holds at most 20 rules and 20 end rules."});
    EXPECT_EQ(port.Events.back(), "cursor:default");
    EXPECT_EQ(state->RuleCount, 1);
    EXPECT_EQ(state->EndRuleCount, 0);
    EXPECT_EQ(state->Rules[1].Successor, "B");
    EXPECT_EQ(state->DerivedString, "B");
    EXPECT_EQ(state->CompileReport, report);
  }
  // Twenty of each fit.
  Lines twenty(many.begin(), many.begin() + 20);
  twenty.push_back("ENDRULE");
  twenty.insert(twenty.end(), many.begin(), many.begin() + 20);
  EXPECT_EQ(Compile(System("A", 1, twenty)).Outcome, CompileOutcome::Completed);
  EXPECT_EQ(state->RuleCount, 20);
  EXPECT_EQ(state->EndRuleCount, 20);
  EXPECT_EQ(state->EndRules[20].Successor, "A19");
}

// The expected values fit iteration × rule × 100 div (iterations × rules). With two iterations and
// two rules, 1·1 gives 25, 1·2 and 2·1 both give 50, and 2·2 gives 100; a repeated value is
// recorded once.
TEST_F(Compiler, ProgressFollowsThePasses) {
  Compile(System("A", 3, {"A=B"}));
  EXPECT_EQ(port.ProgressValues, (std::vector<int>{0, 33, 66, 100}));
  Compile(System("A", 2, {"A=B", "B=A"}));
  EXPECT_EQ(port.ProgressValues, (std::vector<int>{0, 25, 50, 100}));  // 50 twice, set once
  // End rules with no iterations: (EndRuleCount + 1) * r * 100 div EndRuleCount.
  Compile(System("A", 0, {"ENDRULE", "A=B", "B=C", "C=D"}));
  EXPECT_EQ(port.ProgressValues, (std::vector<int>{0, 100}));  // 133, 266, 400 show full
  // Products past 32 bits: still full, never negative.
  Compile(System("A", 2147483647, {"ENDRULE", "A=B"}));
  // With no iteration rules, the huge count still completes, and the end rule alone gives B.
  EXPECT_EQ(port.ProgressValues, (std::vector<int>{0, 100}));
  EXPECT_EQ(state->DerivedString, "B");
}

// I=II doubles the string each iteration, so 24 iterations reach 2^24 = 16777216 and iteration 25
// would pass the bound. The compile stops before the report, so the port keeps only the heading.
// The state keeps the earlier derivation, report and counts, but the header values are already
// stored.
TEST_F(Compiler, AStringPastTheLengthBoundStopsBeforeTheReport) {
  Compile(System("A", 1, {"A=B"}));
  const std::string report = state->CompileReport;
  const auto r = Compile(System("I", 25, {"I=II", "ENDRULE", "I=L"}));
  EXPECT_EQ(r.Outcome, CompileOutcome::TooLong);
  const std::string message =
      "The derived string would grow past 16777216 symbols at iteration 25 of 25. "
      "Compiling stopped.";
  EXPECT_EQ(port.Messages, (std::vector<std::string>{"Rule=1, EndRule=1", message}));
  EXPECT_EQ(std::vector<std::string>(port.Events.end() - 2, port.Events.end()),
            (std::vector<std::string>{"message:" + message, "cursor:default"}));
  EXPECT_EQ(port.Report, "L-system Results");
  EXPECT_EQ(port.ProgressValues.back(), 96);  // 24 of 25 iterations done
  EXPECT_EQ(state->DerivedString, "B");
  EXPECT_EQ(state->CompileReport, report);
  EXPECT_EQ(state->RuleCount, 1);
  EXPECT_EQ(state->EndRuleCount, 0);
  EXPECT_EQ(state->Iterations, 25);  // header values are stored as they pass
  // The bound applies to the end rules as well.
  Compile(System("I", 24, {"I=II", "ENDRULE", "I=II"}));
  // After 24 iterations, the end rule I=II would double 2^24 symbols again.
  EXPECT_EQ(port.Messages.back(),
            "The derived string would grow past 16777216 symbols at end rule 1. "
            "Compiling stopped.");
  // Right at the bound the compilation completes.
  EXPECT_EQ(Compile(System("I", 24, {"I=II"})).Outcome, CompileOutcome::Completed);
  EXPECT_EQ(state->DerivedString.size(), std::size_t{1} << 24);
  EXPECT_EQ(port.Messages.at(1), "all string =16777216");
}

TEST_F(Compiler, EndlessWorkStopsAtTheWorkBound) {
  // Each pass over "I" reads a symbol, writes one and costs the fixed
  // amount: the first pass past the bound is the one reported.
  const lsystem::RewriteLimits limits;
  // stoppedAt is the first pass n with n × perPass beyond MaxWork. The expected message is built
  // from the real limits, so it follows any change to RewriteLimits.
  const std::uint64_t perPass = 2 + limits.WorkPerPass;
  const std::uint64_t stoppedAt = limits.MaxWork / perPass + 1;
  const auto r = Compile(System("I", 2000000000, {"I=I"}));
  EXPECT_EQ(r.Outcome, CompileOutcome::TooMuchWork);
  ASSERT_EQ(port.Messages.size(), 2u);
  EXPECT_EQ(port.Messages[1], "The rewriting would take too long; it was stopped at iteration " +
                                  std::to_string(stoppedAt) + " of 2000000000. Compiling stopped.");
  EXPECT_EQ(port.Report, "L-system Results");
  // This test's state is fresh and the stopped compile stores no derivation.
  EXPECT_TRUE(state->DerivedString.empty());
}

}  // namespace
