// Stand-in for the caller's tree-view control: nodes in absolute (depth-first) order, each with
// a parent, siblings and an untyped data reference, which is all the element walks use.
#pragma once

#include <memory>
#include <vector>

namespace platform {

class TreeView;

// One node of a TreeView; owned by its tree, valid while the tree lives.
class TreeNode {
 public:
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  TreeNode* Parent() const { return parent_; }
  TreeNode* GetPrevSibling() const;
  TreeNode* GetNextSibling() const;
  // The caller's data reference (an element record in the element trees).
  void* Data() const { return data_; }
  // Position in the tree's absolute order, node 0 first.
  int AbsoluteIndex() const;

 private:
  friend class TreeView;
  TreeNode(TreeView* tree, TreeNode* parent, void* data)
      : tree_(tree), parent_(parent), data_(data) {}

  TreeView* tree_;
  TreeNode* parent_;
  void* data_;
  std::vector<TreeNode*> children_;
  int index_in_parent_ = 0;
};

// The tree control: nodes are added under a parent (or at the top level) and read by absolute
// index, depth first, each node before its children.
class TreeView {
 public:
  TreeView() = default;
  TreeView(const TreeView&) = delete;
  TreeView& operator=(const TreeView&) = delete;

  // Appends a node as the last child of parent (nullptr: the last top-level node).
  TreeNode* Add(TreeNode* parent, void* data);
  void Clear();

  int Count() const { return static_cast<int>(nodes_.size()); }
  // The node at an absolute index; nullptr outside 0 .. Count() - 1.
  TreeNode* Item(int index) const;

 private:
  friend class TreeNode;
  const std::vector<TreeNode*>& Order() const;
  const std::vector<TreeNode*>& Siblings(const TreeNode* node) const;

  std::vector<std::unique_ptr<TreeNode>> nodes_;
  std::vector<TreeNode*> roots_;
  mutable std::vector<TreeNode*> order_;
  mutable bool order_valid_ = true;
};

}  // namespace platform
