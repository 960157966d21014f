#pragma once
// The simulator's one state object: every value that the main window, the
// workbench and the viewer share. Fields carry the system's own names and
// widths (float where a value is held in 32 bits). Tables keep their fixed
// capacities; the 1-based ones have an unused slot 0, like the leaf records.
//
// A default-constructed state is the state at program start: every number 0,
// every string empty, every flag false, every table zero-filled. The start-up
// steps in SimulationStartUp.h then set the start values. The one exception is
// SliderMirrors, which hold the design positions of their sliders, because the
// sliders stand there from the moment they exist.
//
// The whole object is about 11 MB: make it with MakeSimulationState().
//
// Number formatting is not held here: the one FormatSettings of the run is
// passed explicitly to the functions that read or write numbers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/leaf/LeafRecords.h"
#include "common/random/RandomGenerator.h"
#include "simulator/model/SurfaceTables.h"

// One rewriting rule. Only a predecessor of exactly one character matches.
struct production {
  std::string Predecessor;
  std::string Successor;
};

constexpr int MaxRules = 20;      // Rules and EndRules, slots 1 to 20
constexpr int MaxNodes = 5000;    // Nodes, node numbers 1 to 5000
constexpr int MaxChildren = 10;   // Children of one node, slots 1 to 10
constexpr int DataRowCount = 501; // DataTimes and DataMeans, rows 0 to 500
constexpr int MaxMeasuredValues = 101;  // measured values per data row
constexpr int MaxShapePoints = 121;     // LeafVertices, FlowerVertices
constexpr int MaxShapeTriangles = Surface3D::TriangleCapacity;  // 200
constexpr int LeafTextureSlotCount = 10;  // LeafTextures, slots 1 to 10

// One organ of the generated plant.
struct PlantNode {
  char Kind = 0;  // 'A', 'I', 'i', 'P', 'p'
  double Age = 0;
  double BirthTime = 0;
  double EndTime = 0;
  float Roll = 0;   // degrees
  float Turn = 0;   // degrees; its sign also picks the leaf orientation
  float Pitch = 0;  // degrees
  std::int32_t ChildCount = 0;
  std::array<std::int32_t, MaxChildren + 1> Children{};  // slots 1..10, 0 = empty
  std::int32_t Parent = 0;  // 0 = none
  std::int32_t Level = 0;
  bool HasLeaf = false;
  bool HasFlower = false;
};

// A logistic growth function:
// f(t) = Bottom + (Top - Bottom) / (1 + exp((Tmid - t) * Slope)).
struct GrowthCurve {
  double Bottom = 0;
  double Top = 0;
  double Slope = 0;
  double Tmid = 0;
};

struct ColorTriple {
  std::int32_t R = 0, G = 0, B = 0;  // 0 to 255 each
};

// Entries of ColorTable, in table order.
enum ColorEntry : int {
  InternodeColor = 0,
  PetioleColor = 1,
  FrontLeafColor = 2,
  BackLeafColor = 3,
  FrontFlowerColor = 4,
  BackFlowerColor = 5,
  BackGroundColor = 6,
  LandColor = 7,
};
constexpr int ColorEntryCount = 8;
using ColorTableArray = std::array<ColorTriple, ColorEntryCount>;

// Three 32-bit floats: shape vertices, sizes, angles.
struct FloatTriple {
  float X = 0, Y = 0, Z = 0;
};

// A triangle of the working shape copies: three 8-bit point numbers from 1.
struct ByteTriangle {
  std::uint8_t A = 0, B = 0, C = 0;
};

// Positions of the workbench sliders that the drawing reads at every frame.
// The workbench writes each one on every change of its slider, so that the
// drawing reads only the state. Named after their sliders.
struct SliderMirrors {
  std::int32_t TrackBar15 = 90;   // "Internode Reduce" (diameter), /100 per level
  std::int32_t TrackBar16 = 90;   // "Petiole Reduce" (diameter), /100 per level
  std::int32_t TrackBar25 = 95;   // "Leaf Reduce", /100 per level
  std::int32_t TrackBar26 = 95;   // "Flower Reduce", /100 per level
  std::int32_t TrackBar34 = 100;  // "Internode Reduce" (length), /100 per level
  std::int32_t TrackBar35 = 100;  // "Petiole Reduce" (length), /100 per level
  std::int32_t TrackBar19 = 35;   // "Stem length": NodeLength = /100
  std::int32_t TrackBar20 = 10;   // "Node Diamter": NodeDiameter = /10
  std::int32_t TrackBar22 = 25;   // "Petiole Length": PetioleLength = /100
  std::int32_t TrackBar30 = 5;    // "Wind", 1 to 30
};

struct SimulationState {
  // --- L-system results (written by the compiler only) ---
  std::string DerivedString;
  std::string Axiom;
  std::int32_t Iterations = 0;
  double LsysAngle = 0;
  double LsysDiameter = 0;
  std::array<production, MaxRules + 1> Rules{};     // slots 1..20
  std::array<production, MaxRules + 1> EndRules{};  // slots 1..20
  std::int32_t RuleCount = 0;
  std::int32_t EndRuleCount = 0;
  std::string CompileReport;

  // --- Generated plant ---
  std::array<PlantNode, MaxNodes + 1> Nodes{};  // node numbers 1..5000
  std::int32_t NodeCount = 0;
  std::int32_t MainStemCount = 0;
  std::int32_t MaxLevel = 0;
  std::int32_t GrowthEndTime = 0;
  // The generator's turtle state; carries over from one generation to the next.
  float TurnAngle = 0, PitchAngle = 0, RollAngle = 0;
  bool TurnFlag = false, PitchFlag = false, RollFlag = false;

  // --- Plant parameters (Parameter page) ---
  float PetioleAngle = 0;     // degrees, TrackBar10 / 10
  float PetioleBitAngle = 0;  // degrees, TrackBar23 / 100
  double NodeLength = 0;      // model units, TrackBar19 / 100
  double PetioleLength = 0;   // model units, TrackBar22 / 100
  double NodeDiameter = 0;    // TrackBar20 / 10
  double NodeBirthRate = 0;   // plant time per level, TrackBar21 / 10
  double ShortInternodeRatio = 0;     // TrackBar27 / 100
  double ShortPetioleRatio = 0;       // TrackBar28 / 100
  double ShortInternodeDiameter = 0;  // TrackBar33 / 100
  double ShortPetioleDiameter = 0;    // TrackBar32 / 100
  double TimeStep = 0;                // plant time per frame, TrackBar29 / 100
  SliderMirrors Sliders;

  // --- Growth data and growth functions (declared in this order) ---
  GrowthCurve FlowerGrowth;
  GrowthCurve InternodeGrowth;
  GrowthCurve PetioleGrowth;
  GrowthCurve LeafLengthGrowth;
  GrowthCurve LeafWidthGrowth;
  GrowthCurve ApexGrowth;
  std::array<double, DataRowCount> DataTimes{};  // rows 0..500
  std::array<double, DataRowCount> DataMeans{};  // rows 0..500
  std::int32_t DataLastRow = 0;                  // -1 = no row
  std::int32_t LifeCycleTime = 0;
  // The last growth plot drawn: its scale (pixels per time unit and per
  // tenth of a value unit) and its origin in the image, in pixels.
  std::int32_t ImageScaling = 0;
  struct {
    std::int32_t X = 0, Y = 0;
  } PlotOrigin;

  // --- Leaf and flower shapes ---
  std::array<Surface3D, LeafTableCapacity + 1> LeafSurfaces{};    // 1..1000
  std::array<Surface3D, LeafTableCapacity + 1> FlowerSurfaces{};  // 1..1000
  std::int32_t LeafSurfaceIndex = 0;
  std::int32_t FlowerSurfaceIndex = 0;
  std::array<FloatTriple, MaxShapePoints + 1> LeafVertices{};          // 1..121
  std::array<FloatTriple, MaxShapePoints + 1> FlowerVertices{};        // 1..121
  std::array<ByteTriangle, MaxShapeTriangles + 1> LeafTriangles{};     // 1..200
  std::array<ByteTriangle, MaxShapeTriangles + 1> FlowerTriangles{};   // 1..200
  std::int32_t LeafTriangleCount = 0;
  std::int32_t FlowerTriangleCount = 0;
  float LeafSizeDivisor = 0;
  float FlowerSizeDivisor = 0;
  FloatTriple LeafSize;     // scale factors
  FloatTriple LeafAngle;    // degrees
  FloatTriple FlowerSize;   // scale factors
  FloatTriple FlowerAngle;  // degrees
  bool LeafMode = false;    // true = "Leaf Surface", false = "Flower Surface"
  std::int32_t PetalCount = 0;

  // --- Normals and texture coordinates of the chosen shapes, points 1..121 ---
  // Filled by ComputeLeafNormals, ComputeFlowerNormals and ComputeLeafTexCoords
  // when a shape is chosen; the drawing only reads them. A triangle is drawn
  // only when its Drawn flag says that it names points of its shape.
  std::array<VertexNormalSum, MaxShapePoints + 1> LeafNormalSums{};
  std::array<VertexNormalSum, MaxShapePoints + 1> FlowerNormalSums{};
  std::array<Point3D, MaxShapePoints + 1> LeafFrontNormals{};
  std::array<Point3D, MaxShapePoints + 1> LeafBackNormals{};
  std::array<Point3D, MaxShapePoints + 1> FlowerFrontNormals{};
  std::array<Point3D, MaxShapePoints + 1> FlowerBackNormals{};
  std::array<TexCoord, MaxShapePoints + 1> LeafTexCoords{};
  std::array<bool, MaxShapeTriangles + 1> LeafTriangleDrawn{};    // 1..200
  std::array<bool, MaxShapeTriangles + 1> FlowerTriangleDrawn{};  // 1..200
  // Coarser meshes of the chosen shapes, made with their normals.
  SurfaceDetail LeafDetail;
  SurfaceDetail FlowerDetail;

  // --- Textures and colours ---
  bool TextureOn = false;
  std::uint32_t GroundTexture = 0;  // GL texture name
  std::array<std::uint32_t, LeafTextureSlotCount + 1> LeafTextures{};  // 1..10
  std::int32_t LeafTextureSlot = 0;
  ColorTableArray ColorTable{};

  // --- View and animation ---
  double RotationX = 0, RotationY = 0, RotationZ = 0;           // degrees
  double TranslationX = 0, TranslationY = 0, TranslationZ = 0;  // model units
  double Zoom = 0;  // degrees of vertical field of view
  float PlantScale = 0;
  std::int32_t AnimationVelocity = 0;  // frame delay in steps of 18 ms
  std::int32_t AnimationEndTime = 0;
  bool ViewerMaximized = false;

  // --- The viewer's own state ---
  bool Busy = false;       // no frame is drawn while set
  double PlantTime = 0;    // plant time of the next frame
  bool Paused = false;     // plant time does not advance while set
  bool ShowAxes = false;
  float RotY = 0, RotX = 0;          // accumulated mouse rotation, degrees
  float DragRotY = 0, DragRotX = 0;  // rotation of the drag in progress
  std::int32_t DownX = 0, DownY = 0; // last button press on the panel, pixels

  // --- Frame capture ---
  bool Capturing = false;
  std::int32_t CaptureStartFrame = 0;
  std::int32_t CaptureEndFrame = 0;
  std::string CaptureFolder;
  bool JpegFormat = false;
  bool GifFormat = false;

  // --- Folders and flags ---
  std::string StartDir;
  std::string CurrentDir;
  bool EditorVisible = false;

  // The one pseudo-random generator of the simulator; state 0 at start.
  RandomGenerator Random;
};

// A fresh program-start state on the heap.
std::unique_ptr<SimulationState> MakeSimulationState();
