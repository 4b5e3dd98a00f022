// Initial variable order of a network: a FORCE-style placement of the
// combinational inputs. Each latch data input and each output is a net that
// joins the latch or input variables of its cone (a latch's net also holds the
// latch itself, whose next-state variable sits right after it); variables move
// to the mean centre of their nets until the total span stops shrinking.
#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "pruv/kit/TgrInternal.h"

namespace pruv::kit {

namespace {

// The combinational inputs of the cone of root, as indices into position.
std::vector<int> Cone(Tgr_Vertex* root, const std::unordered_map<const Tgr_Vertex*, int>& index,
                      std::unordered_map<const Tgr_Vertex*, unsigned>& stamp, unsigned mark) {
  std::vector<int> cone;
  std::vector<Tgr_Vertex*> stack{root};
  stamp[root] = mark;
  while (!stack.empty()) {
    Tgr_Vertex* v = stack.back();
    stack.pop_back();
    if (v->kind != TGR_VERTEX_COMBINATIONAL) {
      auto it = index.find(v);
      if (it != index.end()) cone.push_back(it->second);
      continue;
    }
    for (Tgr_Vertex* f : Tgr_VertexGetFanins(v)) {
      unsigned& s = stamp[f];
      if (s == mark) continue;
      s = mark;
      stack.push_back(f);
    }
  }
  return cone;
}

long Span(const std::vector<std::vector<int>>& nets, const std::vector<double>& position) {
  long total = 0;
  for (const auto& net : nets) {
    if (net.size() < 2) continue;
    double lo = position[static_cast<std::size_t>(net[0])], hi = lo;
    for (int v : net) {
      lo = std::min(lo, position[static_cast<std::size_t>(v)]);
      hi = std::max(hi, position[static_cast<std::size_t>(v)]);
    }
    total += static_cast<long>(hi - lo);
  }
  return total;
}

}  // namespace

void TgrOrderForce(Tgr_Network* network, std::vector<Tgr_Vertex*>& order) {
  std::size_t n = order.size();
  if (n < 3) return;
  std::unordered_map<const Tgr_Vertex*, int> index;
  for (std::size_t k = 0; k < n; ++k) index[order[k]] = static_cast<int>(k);
  std::unordered_map<const Tgr_Vertex*, unsigned> stamp;
  unsigned mark = 0;
  std::vector<std::vector<int>> nets;
  for (Tgr_Vertex* l : network->latches) {
    if (l->dataInput == nullptr) continue;
    std::vector<int> net = Cone(l->dataInput, index, stamp, ++mark);
    auto it = index.find(l);
    if (it != index.end()) net.push_back(it->second);
    std::sort(net.begin(), net.end());
    net.erase(std::unique(net.begin(), net.end()), net.end());
    nets.push_back(std::move(net));
  }
  for (Tgr_Vertex* o : network->outputs) nets.push_back(Cone(o, index, stamp, ++mark));
  std::vector<std::vector<int>> netsOf(n);
  for (std::size_t e = 0; e < nets.size(); ++e)
    for (int v : nets[e]) netsOf[static_cast<std::size_t>(v)].push_back(static_cast<int>(e));

  // Positions start from the given order; each round places every variable at
  // the mean centre of its nets and ranks the results.
  std::vector<double> position(n);
  for (std::size_t k = 0; k < n; ++k) position[k] = static_cast<double>(k);
  std::vector<int> best(n);
  std::iota(best.begin(), best.end(), 0);
  long bestSpan = Span(nets, position);
  std::vector<double> centre(nets.size()), target(n);
  std::vector<int> rank(n);
  for (int round = 0; round < 50; ++round) {
    for (std::size_t e = 0; e < nets.size(); ++e) {
      double sum = 0.0;
      for (int v : nets[e]) sum += position[static_cast<std::size_t>(v)];
      centre[e] = nets[e].empty() ? 0.0 : sum / static_cast<double>(nets[e].size());
    }
    for (std::size_t v = 0; v < n; ++v) {
      if (netsOf[v].empty()) {
        target[v] = position[v];
        continue;
      }
      double sum = 0.0;
      for (int e : netsOf[v]) sum += centre[static_cast<std::size_t>(e)];
      target[v] = sum / static_cast<double>(netsOf[v].size());
    }
    std::iota(rank.begin(), rank.end(), 0);
    std::stable_sort(rank.begin(), rank.end(), [&](int a, int b) {
      return target[static_cast<std::size_t>(a)] < target[static_cast<std::size_t>(b)];
    });
    for (std::size_t k = 0; k < n; ++k) position[static_cast<std::size_t>(rank[k])] = static_cast<double>(k);
    long span = Span(nets, position);
    if (span < bestSpan) {
      bestSpan = span;
      best = rank;
    } else if (round > 5) {
      break;
    }
  }
  std::vector<Tgr_Vertex*> placed;
  placed.reserve(n);
  for (int k : best) placed.push_back(order[static_cast<std::size_t>(k)]);
  order = std::move(placed);
}

}  // namespace pruv::kit
