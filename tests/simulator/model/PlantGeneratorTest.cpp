/*
 * Drives plant::GeneratePlant, which reads the turtle string in SimulationState::DerivedString and
 * either rejects it or fills the node table, counts and turtle angles, reporting through a
 * GeneratorPort. RecordingGeneratorPort keeps each message together with the Busy flag and
 * NodeCount seen at that moment. That lets the tests pin down the order: the tree text, then the
 * node count, the main stem list and the total. The fixture seeds the random state, whose draws
 * give main-stem nodes their angle jitter. Run clears the recorded calls but nothing else, so the
 * state and turtle angles carry from run to run.
 */
#include "simulator/model/PlantGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/model/GeneratorPort.h"
#include "simulator/model/SimulationState.h"

namespace {

using plant::GenerateOutcome;

// Records every call in order, with what the viewer would see at that moment.
class RecordingGeneratorPort : public GeneratorPort {
 public:
  // Text carries a prefix naming the port method; Busy and NodeCount are read from the state when
  // the call arrives.
  struct Call {
    std::string Text;  // "tree:<text>" or "box:<text>"
    bool Busy;
    std::int32_t NodeCount;
  };
  // Keeps only a reference, so the state must outlive the port.
  explicit RecordingGeneratorPort(const SimulationState& s) : s_(s) {}

  void SetTreeResultText(std::string text) override { Record("tree:" + text); }
  void ShowMessage(const std::string& text) override { Record("box:" + text); }

  // Drops the snapshots for tests that check only the messages and their order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Call& c : Calls) texts.push_back(c.Text);
    return texts;
  }
  std::vector<Call> Calls;

 private:
  void Record(std::string text) { Calls.push_back({std::move(text), s_.Busy, s_.NodeCount}); }
  const SimulationState& s_;
};

// The generator-written fields of one node.
struct NodeFields {
  char Kind;
  std::int32_t Parent;
  std::int32_t Level;
  float Turn, Pitch, Roll;
  // Marks default to false, so expected rows list them only when set.
  bool HasLeaf = false;
  bool HasFlower = false;
  // Defaulted equality compares the floats exactly, so expected angles must be written as the same
  // float values, such as 0.01f.
  friend bool operator==(const NodeFields&, const NodeFields&) = default;
  // Lets gtest print a row when a table comparison fails.
  friend std::ostream& operator<<(std::ostream& os, const NodeFields& n) {
    return os << "{'" << n.Kind << "' parent " << n.Parent << " level " << n.Level << " turn "
              << n.Turn << " pitch " << n.Pitch << " roll " << n.Roll << (n.HasLeaf ? " leaf" : "")
              << (n.HasFlower ? " flower" : "") << "}";
  }
};

constexpr std::uint32_t kSeed = 12345;  // draws below 5 from it: 1 1 0 2 3 1 2 0 0 ...

class PlantGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each '+' or '-' moves the turn by PetioleAngle, so two of them give 90 in the walk cases.
    s->PetioleAngle = 45;
    // A fixed seed makes the main-stem jitter and the final random state reproducible.
    s->Random.State = kSeed;
  }
  // Clearing the recorded calls makes each test see only one run's messages. The state itself
  // carries over, including Busy, the random state and the turtle angles.
  plant::GenerateResult Run(const std::string& str) {
    s->DerivedString = str;
    port.Calls.clear();
    return plant::GeneratePlant(*s, port);
  }
  // Reads nodes 1 to NodeCount; slot 0 is never part of the plant.
  std::vector<NodeFields> Table() const {
    std::vector<NodeFields> table;
    for (int n = 1; n <= s->NodeCount; ++n) {
      const PlantNode& p = s->Nodes[n];
      table.push_back({p.Kind, p.Parent, p.Level, p.Turn, p.Pitch, p.Roll, p.HasLeaf, p.HasFlower});
    }
    return table;
  }
  // Fills nodes 0..count with values no run writes, to show what a run
  // leaves, and that nothing reads the unused slot 0.
  void Scribble(int count) {
    for (int n = 0; n <= count; ++n) {
      PlantNode& p = s->Nodes[n];
      p.Kind = 'x';
      p.Parent = 77;
      p.Level = 99;
      p.Turn = p.Pitch = p.Roll = 123;
      p.HasLeaf = p.HasFlower = true;
    }
  }

  // s is declared before port, so *s exists when port is built from it; swapping the two would
  // dereference an empty pointer.
  std::unique_ptr<SimulationState> s = MakeSimulationState();
  RecordingGeneratorPort port{*s};
};

TEST_F(PlantGeneratorTest, WorkedExampleOverAStaleTable) {
  Scribble(10);
  // The two bracketed 'I's are stored as petioles 'P', turned by -45 and +45 and marked by their
  // 'L'. The main-stem 'I's become nodes 1 and 4 at levels 1 and 2. Each takes three draws as
  // hundredths for its turn, pitch and roll: 1 1 0, then 2 3 1. The 'F' marks node 4.
  const auto result = Run("I[-IL][+IL]IF");

  EXPECT_EQ(result.Outcome, GenerateOutcome::Completed);
  const std::vector<NodeFields> expected = {
      {'I', 0, 1, 0.01f, 0.01f, 0.0f},
      {'P', 1, 2, -45, 0, 0, true, false},
      {'P', 1, 2, 45, 0, 0, true, false},
      {'I', 1, 2, 0.02f, 0.03f, 0.01f, false, true},
  };
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(s->NodeCount, 4);
  EXPECT_EQ(s->MainStemCount, 2);
  EXPECT_EQ(s->MaxLevel, 2);
  EXPECT_TRUE(s->Busy);
  // Six draws: three for each main-stem node, none for the branch nodes.
  EXPECT_EQ(s->Random.State, 1467157059u);
  EXPECT_EQ(s->Nodes[5].Kind, 'x') << "nodes above NodeCount are not the generator's";

  // MainStem writes each main-stem node after a space, hence the two spaces after the '='.
  EXPECT_EQ(port.Texts(), (std::vector<std::string>{"tree:all string = I[-IL][+IL]IF\n",
                                                    "box:nodes=4", "box:MainStem =  1 4",
                                                    "box:All node = 4"}));
}

TEST_F(PlantGeneratorTest, BusyAndEmptyPlantComeBeforeTheFirstTextAndTheTableAfterTheFirstBox) {
  // Only the second run's four calls are kept, and Busy, cleared in between, is already set when
  // the first of them arrives.
  Run("IIII");
  s->Busy = false;
  Run("III");
  ASSERT_EQ(port.Calls.size(), 4u);
  for (const auto& call : port.Calls) EXPECT_TRUE(call.Busy) << call.Text;
  EXPECT_EQ(port.Calls[0].NodeCount, 0);
  EXPECT_EQ(port.Calls[1].NodeCount, 0) << "nodes= is shown before the walk";
  // The table is written between the count box and the main stem box, so the third call sees all
  // three nodes.
  EXPECT_EQ(port.Calls[2].NodeCount, 3);
  EXPECT_TRUE(s->Busy) << "Busy stays set";
}

TEST_F(PlantGeneratorTest, EmptyString) {
  Run("");
  EXPECT_EQ(port.Texts(), (std::vector<std::string>{"tree:all string = \n", "box:nodes=0",
                                                    "box:MainStem = ", "box:All node = 0"}));
  EXPECT_EQ(s->NodeCount, 0);
  EXPECT_EQ(s->MainStemCount, 0);
  // An empty string completes with no nodes but a MaxLevel of 1, whereas a rejected string leaves
  // 0.
  EXPECT_EQ(s->MaxLevel, 1);
}

struct RejectCase {
  const char* Name;
  std::string Str;
  std::string Message;
  GenerateOutcome Outcome;
  // Position counts from 1 within the string, and is 0 for a string with too many organs.
  std::size_t Position;
};

class PlantGeneratorRejectTest : public PlantGeneratorTest,
                                 public ::testing::WithParamInterface<RejectCase> {};

TEST_P(PlantGeneratorRejectTest, StopsWithOneMessageAndAnEmptyPlant) {
  const RejectCase& c = GetParam();
  // This run leaves a three-node plant and draws from the random state, so stateBefore is taken
  // after it.
  Run("I[+IL]I");  // a plant to replace
  s->Busy = false;
  Scribble(5);
  const std::uint32_t stateBefore = s->Random.State;

  const auto result = Run(c.Str);

  EXPECT_EQ(result.Outcome, c.Outcome);
  EXPECT_EQ(result.Position, c.Position);
  // A rejected run still shows the tree text, then exactly one box with its reason in place of the
  // three count boxes.
  EXPECT_EQ(port.Texts(), (std::vector<std::string>{"tree:all string = " + c.Str + "\n",
                                                    "box:" + c.Message}));
  EXPECT_EQ(s->NodeCount, 0);
  EXPECT_EQ(s->MainStemCount, 0);
  EXPECT_EQ(s->MaxLevel, 0);
  EXPECT_TRUE(s->Busy);
  // A rejected string draws no random numbers.
  EXPECT_EQ(s->Random.State, stateBefore);
  EXPECT_TRUE(s->Nodes[1].HasLeaf && s->Nodes[1].Kind == 'x') << "no node is touched";
}

// A foreign-character message is that character followed by this list of accepted symbols.
const std::string kAlphabetTail = "is not in {I,i,A,P,p,L,F,[,],/,\\,+,-,^,&}";

// The blank in "I[+I] I" is character 6. The first foreign character is reported even past 6000
// organs and ahead of a stray ']', so the character check comes before the organ count and the
// bracket check. A, i and p all count as organs. A ']' is rejected only when no '[' is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlantGeneratorRejectTest,
    ::testing::Values(
        RejectCase{"Blank", "I[+I] I", " " + kAlphabetTail, GenerateOutcome::ForeignCharacter, 6},
        RejectCase{"LowerL", "Il", "l" + kAlphabetTail, GenerateOutcome::ForeignCharacter, 2},
        RejectCase{"FirstOfSeveral", "I3xB", "3" + kAlphabetTail,
                   GenerateOutcome::ForeignCharacter, 2},
        RejectCase{"ForeignBeforeLength", std::string(6000, 'I') + "Q", "Q" + kAlphabetTail,
                   GenerateOutcome::ForeignCharacter, 6001},
        RejectCase{"ForeignAfterStrayBracket", "I]x", "x" + kAlphabetTail,
                   GenerateOutcome::ForeignCharacter, 3},
        RejectCase{"Organs5001", std::string(5001, 'I'), "The String is too long.",
                   GenerateOutcome::TooManyOrgans, 0},
        RejectCase{"Organs5001MixedWithBranches", "A" + std::string(2500, 'i') + "[" +
                   std::string(2500, 'p') + "L]", "The String is too long.",
                   GenerateOutcome::TooManyOrgans, 0},
        RejectCase{"StrayBracketFirst", "]I", "The ']' at position 1 closes no '['.",
                   GenerateOutcome::UnmatchedBracket, 1},
        RejectCase{"StrayBracketAfterBalancedPair", "I[I]]I[", "The ']' at position 5 closes no '['.",
                   GenerateOutcome::UnmatchedBracket, 5},
        RejectCase{"StrayBracketBeforeOpening", "I][I", "The ']' at position 2 closes no '['.",
                   GenerateOutcome::UnmatchedBracket, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlantGeneratorTest, ExactlyMaxNodesOrgansAreAccepted) {
  // MaxNodes 'I's, the most accepted, form one main stem in which node n has parent n - 1 and
  // level n.
  Run(std::string(MaxNodes, 'I'));
  EXPECT_EQ(s->NodeCount, MaxNodes);
  EXPECT_EQ(s->MainStemCount, MaxNodes);
  EXPECT_EQ(s->MaxLevel, MaxNodes);
  EXPECT_EQ(s->Nodes[MaxNodes].Parent, MaxNodes - 1);
  EXPECT_EQ(s->Nodes[MaxNodes].Level, MaxNodes);
  ASSERT_EQ(port.Calls.size(), 4u);
  EXPECT_EQ(port.Calls[1].Text, "box:nodes=5000");
  EXPECT_EQ(port.Calls[3].Text, "box:All node = 5000");
  std::string stem = "box:MainStem = ";
  // Each of the 5000 node numbers is preceded by a space.
  for (int n = 1; n <= MaxNodes; ++n) stem += " " + std::to_string(n);
  EXPECT_EQ(port.Calls[2].Text, stem);
}

// Strings far longer and deeper than 10000 characters or brackets.
TEST_F(PlantGeneratorTest, LongAndDeepStrings) {
  // 4999 organs, each nested one bracket deeper than the one before, then a
  // second main-stem organ after 20000 turn symbols.
  constexpr int kChain = MaxNodes - 1;
  std::string chain;
  // Every organ after the first opens one more bracket, so node n hangs from node n - 1 at level n
  // and, being bracketed, is stored as 'P'.
  for (int n = 1; n <= kChain; ++n) chain += n == 1 ? "I" : "[I";
  // Closes every bracket, so the '+'s fall outside them and the final 'A' joins the main stem as
  // node 5000, under node 1 at level 2.
  chain += std::string(kChain - 1, ']') + std::string(20000, '+') + "A";
  Run(chain);
  ASSERT_EQ(s->NodeCount, MaxNodes);
  EXPECT_EQ(s->MaxLevel, kChain);
  EXPECT_EQ(s->Nodes[kChain].Parent, kChain - 1);
  EXPECT_EQ(s->Nodes[kChain].Level, kChain);
  EXPECT_EQ(s->Nodes[kChain].Kind, 'P');
  EXPECT_EQ(s->Nodes[MaxNodes].Kind, 'A');
  EXPECT_EQ(s->Nodes[MaxNodes].Parent, 1);
  EXPECT_EQ(s->Nodes[MaxNodes].Level, 2);
  EXPECT_EQ(s->MainStemCount, 2);

  // One organ under 30000 brackets, and a string that ends inside them.
  s->Random.State = 0;
  // From random state 0, the bracketed 'i' is stored as 'p' with no parent, level 1 and no angles.
  // The main-stem 'I' after the brackets is also a root at level 1, and it takes jitter 0 0 0.04
  // from the draws 0 0 4.
  Run(std::string(30000, '[') + "i" + std::string(30000, ']') + "I");
  EXPECT_EQ(Table(), (std::vector<NodeFields>{{'p', 0, 1, 0, 0, 0}, {'I', 0, 1, 0, 0, 0.04f}}));
  // A string that ends inside 30000 open brackets is accepted; its organ hangs from node 1 and
  // takes the leaf.
  Run("I" + std::string(30000, '[') + "IL");
  EXPECT_EQ(s->NodeCount, 2);
  EXPECT_EQ(s->Nodes[2].Parent, 1);
  EXPECT_TRUE(s->Nodes[2].HasLeaf);
}

struct WalkCase {
  const char* Name;
  float PetioleAngle;
  std::string Str;
  std::vector<NodeFields> Nodes;
};

class PlantGeneratorWalkTest : public PlantGeneratorTest,
                               public ::testing::WithParamInterface<WalkCase> {};

// The random state is 0 for these: the draws below 5 are 0 0 4 1 1 3 1 0 1 ...
TEST_P(PlantGeneratorWalkTest, BuildsTheTable) {
  const WalkCase& c = GetParam();
  s->Random.State = 0;
  s->PetioleAngle = c.PetioleAngle;
  // Scribbling exactly the expected rows makes any field the walk leaves unwritten show its marker
  // value.
  Scribble(static_cast<int>(c.Nodes.size()));
  Run(c.Str);
  EXPECT_EQ(Table(), c.Nodes) << c.Str;
}

// The main-stem jitter as floats, so NodeFields rows match exactly.
constexpr float k01 = 0.01f, k02 = 0.02f, k03 = 0.03f, k04 = 0.04f;

// A bracketed 'I' is stored as 'P' and a bracketed 'i' as 'p', while 'A' keeps its kind. Inside a
// bracket, '+' and '-' add PetioleAngle to or subtract it from the turn, '&' and '^' do the same
// for the pitch, and '\' and '/' for the roll. Each ']' zeroes the angles, so the next bracketed
// organ starts from zero. Main-stem nodes take only their random jitter.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlantGeneratorWalkTest,
    ::testing::Values(
        // Turn symbols outside brackets never reach a node; inside they add up.
        WalkCase{"TurnsOutsideBracketsGiveJitter", 45, "+&\\I--^^//I",
                 {{'I', 0, 1, 0, 0, k04}, {'I', 1, 2, k01, k01, k03}}},
        WalkCase{"TurnsInsideBracketsAddUp", 45, "I[++I][&&^I][\\I][/-I]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'P', 1, 2, 90, 0, 0},
                  {'P', 1, 2, 0, 45, 0},
                  {'P', 1, 2, 0, 0, 45},
                  {'P', 1, 2, -45, 0, -45}}},
        // The second of two internodes bends back: its flags were cleared
        // because ']' follows it.
        WalkCase{"TwoInternodesInABranch", 45, "I[+II]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'P', 1, 2, 45, 0, 0},
                  {'P', 2, 3, -0.05f, -0.05f, -0.05f}}},
        WalkCase{"ThreeInternodesInABranch", 45, "I[+&III]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'P', 1, 2, 45, 45, 0},
                  {'P', 2, 3, 0.05f, 0.05f, -0.05f},
                  {'P', 3, 4, -0.05f, -0.05f, -0.05f}}},
        WalkCase{"NegativeTurnBendsBack", 45, "I[-iII]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'p', 1, 2, -45, 0, 0},
                  {'P', 2, 3, -0.05f, -0.05f, -0.05f},
                  {'P', 3, 4, -0.05f, -0.05f, -0.05f}}},
        WalkCase{"NoBendAfterAnotherOrgan", 45, "I[+IAI]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'P', 1, 2, 45, 0, 0},
                  {'A', 2, 3, 45, 0, 0},
                  {'P', 3, 4, 45, 0, 0}}},
        WalkCase{"OrganAfterInnerBracketStartsFromZero", 45, "I[+I[-I]I]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'P', 1, 2, 45, 0, 0},
                  {'P', 2, 3, -45, 0, 0},
                  {'P', 2, 3, 0, 0, 0}}},
        WalkCase{"KindsOnAndOffTheMainStem", 45, "AiPp[AiPpI]I",
                 {{'A', 0, 1, 0, 0, k04},
                  {'i', 1, 2, k01, k01, k03},
                  {'P', 2, 3, k01, 0, k01},
                  {'p', 3, 4, k02, 0, k02},
                  {'A', 4, 5, 0, 0, 0},
                  {'p', 5, 6, 0, 0, 0},
                  {'P', 6, 7, 0, 0, 0},
                  {'p', 7, 8, 0, 0, 0},
                  {'P', 8, 9, 0, 0, 0},
                  {'I', 4, 5, 0, k04, 0}}},
        // At most one mark per node, and only right after its organ symbol.
        WalkCase{"Marks", 45, "LIFL[L+IL]ILFIIL",
                 {{'I', 0, 1, 0, 0, k04, false, true},
                  {'P', 1, 2, 45, 0, 0, true, false},
                  {'I', 1, 2, k01, k01, k03, true, false},
                  {'I', 3, 3, k01, 0, k01},
                  {'I', 4, 4, k02, 0, k02, true, false}}},
        WalkCase{"EmptyBracketPairKeepsThePath", 45, "I[+]I[I[]I]",
                 {{'I', 0, 1, 0, 0, k04},
                  {'I', 1, 2, k01, k01, k03},
                  {'P', 2, 3, 0, 0, 0},
                  {'P', 3, 4, 0, 0, 0}}},
        // A leading bracket group: its first organ and the first main-stem
        // node have no parent and start at Level 1.
        WalkCase{"LeadingBracketGroup", 45, "[+II]II",
                 {{'P', 0, 1, 45, 0, 0},
                  {'P', 1, 2, -0.05f, -0.05f, -0.05f},
                  {'I', 0, 1, 0, 0, k04},
                  {'I', 3, 2, k01, k01, k03}}},
        WalkCase{"EndsInsideAnOpenBranch", 45, "I[+I[IL",
                 {{'I', 0, 1, 0, 0, k04},
                  {'P', 1, 2, 45, 0, 0},
                  {'P', 2, 3, 0, 0, 0, true, false}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlantGeneratorTest, LevelsAndCountsOfABranchedPlant) {
  // Node 5 follows the inner bracket and hangs from node 3, the branch organ before it. Main-stem
  // node 6 hangs from node 2, the last main-stem node, not from the branch. That gives a main stem
  // of 1 2 6 and a deepest level of 4.
  Run("II[I[I]I]I[A]");
  EXPECT_EQ(s->MainStemCount, 3);
  EXPECT_EQ(s->MaxLevel, 4);
  const std::vector<std::int32_t> parents = {0, 1, 2, 3, 3, 2, 6};
  const std::vector<std::int32_t> levels = {1, 2, 3, 4, 4, 3, 4};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(s->Nodes[n].Parent, parents[n - 1]) << n;
    EXPECT_EQ(s->Nodes[n].Level, levels[n - 1]) << n;
  }
  EXPECT_EQ(port.Calls[2].Text, "box:MainStem =  1 2 6");
}

TEST_F(PlantGeneratorTest, TurtleStateCarriesOverBetweenRuns) {
  Run("I[+I]+&");
  // The ']' set the flags and zeroed the angles; '+' and '&' came after it.
  EXPECT_EQ(s->TurnAngle, 45);
  EXPECT_EQ(s->PitchAngle, 45);
  EXPECT_EQ(s->RollAngle, 0);
  EXPECT_TRUE(s->TurnFlag && s->PitchFlag && s->RollFlag);

  // An empty string leaves the carried angles and flags as they were.
  Run("");
  EXPECT_EQ(s->TurnAngle, 45);
  EXPECT_EQ(s->PitchAngle, 45);
  EXPECT_TRUE(s->TurnFlag && s->PitchFlag && s->RollFlag);

  Run("+/");
  // '+' adds 45 to the carried turn of 45, and '/' takes 45 off the zeroed roll.
  EXPECT_EQ(s->TurnAngle, 90);
  EXPECT_EQ(s->PitchAngle, 45);
  EXPECT_EQ(s->RollAngle, -45);

  // An organ whose successor is no organ symbol clears the flags; a
  // main-stem node leaves its jitter in the angles.
  s->Random.State = 0;
  Run("I");
  EXPECT_FALSE(s->TurnFlag || s->PitchFlag || s->RollFlag);
  EXPECT_EQ(s->TurnAngle, 0);
  EXPECT_EQ(s->RollAngle, k04);
}

TEST_F(PlantGeneratorTest, TwoRunsDifferOnlyInTheMainStemJitter) {
  const std::string str = "I[-IL][+IIL]I[&iF]A";
  Run(str);
  const auto first = Table();
  // Only the seed changes between the runs. Branch nodes take no draws, so their rows must match
  // exactly.
  s->Random.State = 999;
  Run(str);
  const auto second = Table();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t k = 0; k < first.size(); ++k) {
    NodeFields a = first[k], b = second[k];
    if (a.Kind == 'I' || a.Kind == 'A') {
      // The main-stem nodes of this string: only their angles may differ.
      a.Turn = a.Pitch = a.Roll = b.Turn = b.Pitch = b.Roll = 0;
    }
    EXPECT_EQ(a, b) << "node " << k + 1;
  }
  EXPECT_NE(first[0], second[0]) << "the jitter follows the random state";
}

}  // namespace
