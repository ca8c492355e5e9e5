// Navmesh building: the sources' triangles go through Recast tile by tile into one Detour mesh.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#pragma GCC diagnostic pop

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavWorld.h"

namespace plat::nav_detail {
namespace {

// Cells along a tile's edge, border excluded. BuildTile's bounds and the Detour tile size both
// derive from it and must agree, or tiles would not meet.
constexpr int kTileCells = 256;

// Passes Recast's errors to the engine log under the surface's name; its progress messages and
// warnings are dropped, and its timers are off.
class BuildContext : public rcContext {
 public:
  explicit BuildContext(std::string surfaceName) : rcContext(true), name_(std::move(surfaceName)) {
    enableTimer(false);
  }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR)
      LogError("navmesh \"" + name_ + "\": " + std::string(msg, static_cast<std::size_t>(std::max(len, 0))));
  }

 private:
  std::string name_;
};

// Flat arrays in the layout Recast reads: three floats per vertex, three indices per triangle, one
// area per triangle. Vertices are not shared between triangles.
struct TriangleSet {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;

  int AddVertex(const glm::vec3& v) {
    verts.push_back(v.x);
    verts.push_back(v.y);
    verts.push_back(v.z);
    return static_cast<int>(verts.size() / 3 - 1);
  }
};

// Outline of a box obstacle seen from above, with its height range, used to cut the box out of the
// walkable cells.
struct ObstacleFootprint {
  std::vector<float> hull;  // xyz, y unused
  float ymin = 0.f, ymax = 0.f;
};

struct Geometry {
  TriangleSet walkable;   // rasterised first
  TriangleSet obstacles;  // then these, so an obstacle's top never takes the ground's walkable flag
  std::vector<ObstacleFootprint> footprints;
  // The limits start inverted, so the first Grow sets both corners.
  glm::vec3 bmin{std::numeric_limits<float>::max()};
  glm::vec3 bmax{std::numeric_limits<float>::lowest()};
  bool anyWalkable = false;

  void Grow(const glm::vec3& p) {
    bmin = glm::min(bmin, p);
    bmax = glm::max(bmax, p);
  }
};

// The normal Recast uses to judge slopes.
glm::vec3 TriNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) { return glm::cross(b - a, c - a); }

// Files one world-space triangle and marks it walkable if its slope allows. With a 45 degree limit
// cosSlope is about 0.707: a level floor facing up scores 1 and passes, a wall scores 0 and a
// floor wound to face down scores -1. Triangles that fail are still added with the null area,
// since they must block the space they fill.
void AddTriangle(Geometry& g, bool walkableKind, float cosSlope, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  glm::vec3 n = TriNormal(a, b, c);
  float len = glm::length(n);
  // A triangle without area has no direction, and dividing by its length below would give no
  // usable slope.
  if (len <= 1e-12f) return;
  TriangleSet& set = walkableKind ? g.walkable : g.obstacles;
  unsigned char area = RC_NULL_AREA;
  if (walkableKind && n.y / len >= cosSlope) {
    area = RC_WALKABLE_AREA;
    g.anyWalkable = true;
  }
  set.tris.push_back(set.AddVertex(a));
  set.tris.push_back(set.AddVertex(b));
  set.tris.push_back(set.AddVertex(c));
  set.areas.push_back(area);
  g.Grow(a);
  g.Grow(b);
  g.Grow(c);
}

// Builds the hull by sorting the points and walking them twice, left to right for the lower chain
// and back for the upper. A non-positive cross product drops the middle point, which also removes
// duplicates and points along an edge. The corners (0,0), (0,1), (1,0), (1,1) come back as (0,0),
// (1,0), (1,1), (0,1). Fewer than three points are returned as they are.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (pts.size() < 3) return pts;
  auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<glm::vec2> h(pts.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The limit t keeps the way back from popping points of the finished lower chain.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The walk ends on the point it began with, so the last entry is a repeat.
  h.resize(k - 1);
  return h;
}

// Turns the box into twelve world-space triangles and, for an obstacle, a footprint as well.
// Transforming the corners one by one lets rotation and uneven scale come through.
void AddBox(Geometry& g, const NavMeshSource& src, bool walkableKind, float cosSlope) {
  const Transform& t = src.transform();
  glm::vec3 corner[8];
  glm::vec3 centre(0.f);
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the positive side in x, y and z: corner 5 (binary 101) is at +x,
    // -y, +z. The face table below depends on this numbering.
    glm::vec3 l = src.center + 0.5f * src.size * glm::vec3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
    corner[i] = t.TransformPoint(l);
    centre += corner[i] * 0.125f;
  }
  static const int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : kFaces) {
    const int tri[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
    for (const auto& tr : tri) {
      glm::vec3 a = corner[tr[0]], b = corner[tr[1]], c = corner[tr[2]];
      // Faces point out of the box whatever the transform (negative scales included).
      if (glm::dot(TriNormal(a, b, c), (a + b + c) / 3.f - centre) < 0.f) std::swap(b, c);
      AddTriangle(g, walkableKind, cosSlope, a, b, c);
    }
  }
  if (!walkableKind) {
    ObstacleFootprint fp;
    fp.ymin = std::numeric_limits<float>::max();
    fp.ymax = std::numeric_limits<float>::lowest();
    std::vector<glm::vec2> flat;
    for (const auto& c : corner) {
      flat.emplace_back(c.x, c.z);
      fp.ymin = std::min(fp.ymin, c.y);
      fp.ymax = std::max(fp.ymax, c.y);
    }
    // The hull is flat, so p.y holds a world z, and the footprint's middle value is only filler.
    for (const auto& p : ConvexHull(flat)) {
      fp.hull.push_back(p.x);
      fp.hull.push_back(fp.ymin);
      fp.hull.push_back(p.y);
    }
    // Nine floats are three corners; a box with no width seen from above yields fewer and has no
    // area to cut.
    if (fp.hull.size() >= 9) g.footprints.push_back(std::move(fp));
  }
}

// Adds a mesh's triangles by the winding they come with, unlike AddBox, so index order decides
// which side counts as up. Obstacle meshes get no footprint and block only through rasterisation.
// One or two indices left over at the end are ignored.
void AddMesh(Geometry& g, const NavMeshSource& src, bool walkableKind, float cosSlope) {
  const Transform& t = src.transform();
  const int nv = static_cast<int>(src.vertices.size());
  bool warned = false;
  for (std::size_t i = 0; i + 2 < src.indices.size(); i += 3) {
    int ia = src.indices[i], ib = src.indices[i + 1], ic = src.indices[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= nv || ib >= nv || ic >= nv) {
      // Warns once per source, so a badly broken mesh does not flood the log.
      if (!warned) LogWarning("NavMeshSource on \"" + src.name() + "\": triangle index out of range, skipped");
      warned = true;
      continue;
    }
    AddTriangle(g, walkableKind, cosSlope, t.TransformPoint(src.vertices[ia]), t.TransformPoint(src.vertices[ib]),
                t.TransformPoint(src.vertices[ic]));
  }
}

// Gathers sources from the scene or from the surface's own children, then from the objects listed
// by hand. Disabled sources and those on destroyed objects are left out. A source reached by two
// routes is kept once, or its triangles would be rasterised twice.
void CollectSources(NavMeshSurface& surface, std::vector<NavMeshSource*>& out) {
  std::vector<NavMeshSource*> found;
  if (surface.collect == "all") {
    if (Scene* s = surface.scene()) s->FindObjectsOfType<NavMeshSource>(found, true);
  } else {
    surface.object()->GetComponentsInChildren<NavMeshSource>(found, true);
  }
  for (Object* o : surface.sources)
    if (o) o->GetComponentsInChildren<NavMeshSource>(found, true);
  for (NavMeshSource* s : found) {
    if (!s->enabled() || s->object()->destroyed()) continue;
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
}

// Owns the intermediate results of one tile, so each early return in BuildTile releases what was
// made so far. Recast's free functions accept null.
struct TileBuffers {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~TileBuffers() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// One tile's Detour data, or null when the tile has no polygons (or failed: logged).
unsigned char* BuildTile(BuildContext& ctx, const Geometry& g, const rcConfig& base, const NavMeshSurface& surf, int tx,
                         int ty, int* dataSize, int* polys) {
  rcConfig cfg = base;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Widens the tile by its border on each side so that geometry just outside it is seen. With 0.2
  // cells and a border of 6, pad is 1.2 and a tile spans 51.2: tile 1 covers 50.0 to 103.6 from
  // the origin, which is the 268 cells set below.
  cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileWorld - pad;
  cfg.bmin[2] = base.bmin[2] + static_cast<float>(ty) * tileWorld - pad;
  cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileWorld + pad;
  cfg.bmax[2] = base.bmin[2] + static_cast<float>(ty + 1) * tileWorld + pad;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;

  TileBuffers b;
  b.solid = rcAllocHeightfield();
  if (!b.solid || !rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return nullptr;
  for (const TriangleSet* set : {&g.walkable, &g.obstacles}) {
    if (set->areas.empty()) continue;
    if (!rcRasterizeTriangles(&ctx, set->verts.data(), static_cast<int>(set->verts.size() / 3), set->tris.data(),
                              set->areas.data(), static_cast<int>(set->areas.size()), *b.solid, cfg.walkableClimb))
      return nullptr;
  }
  // The filters work on the solid spans, so they must run before the compact field is made from
  // them. This first one can turn a blocked span walkable when it lies within climbing height of a
  // walkable one; the next two then remove ledges and places too low to stand in.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);

  b.chf = rcAllocCompactHeightfield();
  if (!b.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.chf)) return nullptr;
  rcFreeHeightField(b.solid);
  // Cleared so the destructor does not free it a second time.
  b.solid = nullptr;
  // Box obstacles are cut out before erosion, so agents keep their radius from them; without the
  // cut, a box standing on walkable ground can keep a walkable top.
  for (const auto& fp : g.footprints)
    rcMarkConvexPolyArea(&ctx, fp.hull.data(), static_cast<int>(fp.hull.size() / 3), fp.ymin - cfg.ch,
                         fp.ymax + 2.f * cfg.ch, RC_NULL_AREA, *b.chf);
  // Shrinks the walkable area by the agent's radius, which lets paths treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.chf)) return nullptr;
  // The region step reads these distances, so this has to come first.
  if (!rcBuildDistanceField(&ctx, *b.chf)) return nullptr;
  if (!rcBuildRegions(&ctx, *b.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

  b.cset = rcAllocContourSet();
  if (!b.cset || !rcBuildContours(&ctx, *b.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.cset)) return nullptr;
  // An empty tile is normal, for instance over a gap, so it is skipped without a log entry.
  if (b.cset->nconts == 0) return nullptr;
  b.pmesh = rcAllocPolyMesh();
  if (!b.pmesh || !rcBuildPolyMesh(&ctx, *b.cset, cfg.maxVertsPerPoly, *b.pmesh)) return nullptr;
  if (b.pmesh->npolys == 0) return nullptr;
  b.dmesh = rcAllocPolyMeshDetail();
  if (!b.dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *b.pmesh, *b.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.dmesh))
    return nullptr;
  // Polygons store vertex indices in 16 bits, with 0xffff reserved for "no vertex".
  if (b.pmesh->nverts >= 0xffff) {
    LogError("navmesh \"" + surf.name() + "\": too many vertices in one tile");
    return nullptr;
  }
  // Recast's walkable id is replaced by area 0. The flag must not be zero, because Detour's
  // default filter passes only polygons that share a flag bit with it.
  for (int i = 0; i < b.pmesh->npolys; ++i) {
    if (b.pmesh->areas[i] == RC_WALKABLE_AREA) b.pmesh->areas[i] = 0;
    b.pmesh->flags[i] = 1;
  }

  dtNavMeshCreateParams p;
  // Zeroing leaves the fields not set below, such as the off-mesh links, empty.
  std::memset(&p, 0, sizeof(p));
  p.verts = b.pmesh->verts;
  p.vertCount = b.pmesh->nverts;
  p.polys = b.pmesh->polys;
  p.polyAreas = b.pmesh->areas;
  p.polyFlags = b.pmesh->flags;
  p.polyCount = b.pmesh->npolys;
  p.nvp = b.pmesh->nvp;
  p.detailMeshes = b.dmesh->meshes;
  p.detailVerts = b.dmesh->verts;
  p.detailVertsCount = b.dmesh->nverts;
  p.detailTris = b.dmesh->tris;
  p.detailTriCount = b.dmesh->ntris;
  // These three are world units, unlike the cell counts of the same names in cfg.
  p.walkableHeight = surf.agentHeight;
  p.walkableRadius = surf.agentRadius;
  p.walkableClimb = surf.maxClimb;
  p.tileX = tx;
  p.tileY = ty;
  p.tileLayer = 0;
  // Recast has already taken the border off the polygon mesh's bounds, so these are the tile's own
  // limits, not the padded ones above.
  rcVcopy(p.bmin, b.pmesh->bmin);
  rcVcopy(p.bmax, b.pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&p, &data, dataSize)) {
    LogError("navmesh \"" + surf.name() + "\": tile data could not be made");
    return nullptr;
  }
  *polys = b.pmesh->npolys;
  // The caller owns this block until a mesh takes it over.
  return data;
}

int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds up between powers of two; BuildSurface passes exact powers, so 8 gives 3.
int Log2(int v) {
  int r = 0;
  while ((1 << r) < v) ++r;
  return r;
}

}  // namespace

// Rebuilds the surface from nothing: collects the sources, turns them into triangles, sizes the
// tile grid, builds the tiles into one mesh and attaches a query. Returns false when nothing
// walkable results or a step fails; the polygon count and bounds are written only on success.
bool BuildSurface(NavMeshSurface& surf, SurfaceState& st) {
  st.Free();
  // Records that a build was tried, not that it worked: the failing returns leave it true as well.
  st.built = true;
  // The negated comparisons also reject NaN, which would pass a plain "<= 0" test.
  if (!(surf.cellSize > 0.f) || !(surf.cellHeight > 0.f) || !(surf.agentHeight > 0.f) || surf.agentRadius < 0.f ||
      surf.maxClimb < 0.f) {
    LogError("navmesh \"" + surf.name() + "\": cell sizes and agent height must be positive");
    return false;
  }
  std::vector<NavMeshSource*> sources;
  CollectSources(surf, sources);
  Geometry g;
  const float cosSlope = std::cos(glm::radians(std::clamp(surf.maxSlope, 0.f, 90.f)));
  for (NavMeshSource* s : sources) {
    const bool walkableKind = s->kind == "walkable";
    if (!walkableKind && s->kind != "obstacle") {
      LogWarning("NavMeshSource on \"" + s->name() + "\": unknown kind \"" + s->kind + "\"");
      continue;
    }
    if (s->shape == "box")
      AddBox(g, *s, walkableKind, cosSlope);
    else if (s->shape == "mesh")
      AddMesh(g, *s, walkableKind, cosSlope);
    else
      LogWarning("NavMeshSource on \"" + s->name() + "\": unknown shape \"" + s->shape + "\"");
  }
  // Obstacles alone give nothing to stand on, so the build stops before any Recast work.
  if (!g.anyWalkable) return false;

  glm::vec3 bmin = g.bmin, bmax = g.bmax;
  // The surface's own box is used only if all three sizes are positive. It follows the object's
  // position but not its rotation or scale.
  if (surf.boundsSize.x > 0.f && surf.boundsSize.y > 0.f && surf.boundsSize.z > 0.f) {
    glm::vec3 c = surf.transform().position() + surf.boundsCenter;
    bmin = c - 0.5f * surf.boundsSize;
    bmax = c + 0.5f * surf.boundsSize;
  } else {
    bmax.y += surf.agentHeight;
  }
  // Recast rounds span tops up to whole cells from the volume's base. With the base a hair above
  // a multiple of the cell height, floors at such multiples (0, 2.4, ...) come out exact instead
  // of a cell too high.
  bmin.y = surf.cellHeight * (std::floor(bmin.y / surf.cellHeight) - 1.f) + surf.cellHeight * 0.01f;
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = surf.cellSize;
  cfg.ch = surf.cellHeight;
  cfg.walkableSlopeAngle = surf.maxSlope;
  // Each rounding takes the cautious side: height and radius go up, climb goes down. At a cell
  // height of 0.2, a height of 1.9 needs 10 cells and a climb of 0.5 allows 2.
  cfg.walkableHeight = std::max(1, static_cast<int>(std::ceil(surf.agentHeight / cfg.ch)));
  cfg.walkableClimb = static_cast<int>(std::floor(surf.maxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(surf.agentRadius / cfg.cs));
  // Lengths and areas fixed in world units are converted to cells so results vary little with cell
  // size. At 0.25 the longest edge is 48 cells, and the two region areas are 32 and 320.
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = std::max(1, static_cast<int>(2.f / (cfg.cs * cfg.cs)));
  cfg.mergeRegionArea = std::max(1, static_cast<int>(20.f / (cfg.cs * cfg.cs)));
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = kTileCells;
  // The border has to exceed the agent's radius, or a wall just past the tile's edge would not
  // push the walkable area back inside it.
  cfg.borderSize = cfg.walkableRadius + 3;
  // Recast takes a sampling distance of either 0 or at least 0.9. Cells of 0.1 give 0.6, so
  // sampling is off; cells of 0.25 give 1.5.
  cfg.detailSampleDist = cfg.cs * 6.f < 0.9f ? 0.f : cfg.cs * 6.f;
  cfg.detailSampleMaxError = cfg.ch;
  rcVcopy(cfg.bmin, &bmin.x);
  rcVcopy(cfg.bmax, &bmax.x);
  int gw = 0, gh = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
  // Rounds up to whole tiles: 600 cells give (600 + 255) / 256 = 3.
  const int tw = std::max(1, (gw + kTileCells - 1) / kTileCells);
  const int th = std::max(1, (gh + kTileCells - 1) / kTileCells);
  // Tile and polygon numbers share 22 bits, because Detour needs at least 10 more for its salt in
  // a 32-bit reference. A 3 by 2 grid rounds up to 8 tiles, or 3 bits, leaving 19 for polygons.
  // The cap of 14 allows 16384 tiles and still leaves 8 bits, or 256 polygons per tile.
  const int tileBits = std::min(Log2(NextPow2(tw * th)), 14);
  if (tw * th > (1 << tileBits)) {
    LogError("navmesh \"" + surf.name() + "\": the build volume is too large for its cell size");
    return false;
  }
  dtNavMeshParams np;
  std::memset(&np, 0, sizeof(np));
  // The same corner BuildTile measures from, so tile coordinates match there and in the mesh.
  rcVcopy(np.orig, cfg.bmin);
  np.tileWidth = static_cast<float>(kTileCells) * cfg.cs;
  np.tileHeight = static_cast<float>(kTileCells) * cfg.cs;
  np.maxTiles = 1 << tileBits;
  np.maxPolys = 1 << (22 - tileBits);
  st.mesh = dtAllocNavMesh();
  if (!st.mesh || dtStatusFailed(st.mesh->init(&np))) {
    LogError("navmesh \"" + surf.name() + "\": could not be created");
    st.Free();
    st.built = true;
    return false;
  }
  BuildContext ctx(surf.name());
  int polys = 0;
  for (int ty = 0; ty < th; ++ty)
    for (int tx = 0; tx < tw; ++tx) {
      int size = 0, n = 0;
      unsigned char* data = BuildTile(ctx, g, cfg, surf, tx, ty, &size, &n);
      // Covers empty and failed tiles alike: the others are still built, so one failure leaves a
      // hole rather than stopping the build.
      if (!data) continue;
      // With this flag the mesh frees the data itself once it accepts the tile; if it refuses, the
      // block is still ours to free.
      if (dtStatusFailed(st.mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        continue;
      }
      polys += n;
    }
  if (polys == 0) {
    st.Free();
    st.built = true;
    return false;
  }
  st.query = dtAllocNavMeshQuery();
  // The query keeps a pointer to the mesh, so the mesh must outlive it. 8192 is the number of
  // search nodes it may use at once, which limits how far one path search can spread.
  if (!st.query || dtStatusFailed(st.query->init(st.mesh, 8192))) {
    st.Free();
    st.built = true;
    return false;
  }
  st.polyCount = polys;
  st.bmin = bmin;
  st.bmax = bmax;
  return true;
}

}  // namespace plat::nav_detail
