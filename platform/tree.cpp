// The tree-view stand-in: ownership of the nodes and the depth-first absolute order.
#include "platform/tree.h"

#include <algorithm>

namespace platform {

// Keeps a tree whose nodes are owned by one list, nodes_, while roots_ and the children_ lists
// hold plain pointers into it. Add appends a node and marks the cached depth-first order stale;
// Item and AbsoluteIndex go through Order, which rebuilds it when next needed. Sibling steps rely
// on index_in_parent_, which stays right because nodes are only appended, and go only all together
// in Clear.
TreeNode* TreeNode::GetPrevSibling() const {
  const auto& siblings = tree_->Siblings(this);
  return index_in_parent_ > 0 ? siblings[index_in_parent_ - 1] : nullptr;
}

TreeNode* TreeNode::GetNextSibling() const {
  const auto& siblings = tree_->Siblings(this);
  const auto next = static_cast<size_t>(index_in_parent_) + 1;
  return next < siblings.size() ? siblings[next] : nullptr;
}

int TreeNode::AbsoluteIndex() const {
  const auto& order = tree_->Order();
  // This is a linear search, so asking for the index of each node in turn costs quadratic time.
  const auto it = std::find(order.begin(), order.end(), this);
  return static_cast<int>(it - order.begin());
}

TreeNode* TreeView::Add(TreeNode* parent, void* data) {
  nodes_.push_back(std::unique_ptr<TreeNode>(new TreeNode(this, parent, data)));
  TreeNode* node = nodes_.back().get();
  auto& siblings = parent != nullptr ? parent->children_ : roots_;
  node->index_in_parent_ = static_cast<int>(siblings.size());
  siblings.push_back(node);
  order_valid_ = false;
  return node;
}

void TreeView::Clear() {
  roots_.clear();
  order_.clear();
  // Destroys the nodes, so every TreeNode pointer handed out before is dangling from here on.
  nodes_.clear();
  order_valid_ = true;
}

TreeNode* TreeView::Item(int index) const {
  const auto& order = Order();
  if (index < 0 || static_cast<size_t>(index) >= order.size()) return nullptr;
  return order[static_cast<size_t>(index)];
}

const std::vector<TreeNode*>& TreeView::Order() const {
  if (!order_valid_) {
    order_.clear();
    order_.reserve(nodes_.size());
    // Iterative pre-order walk, so that deep trees cannot exhaust the stack.
    std::vector<TreeNode*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
      TreeNode* node = stack.back();
      stack.pop_back();
      order_.push_back(node);
      // Children are pushed last to first so that the first is popped next: A with children B and
      // C pushes C, then B, and the order becomes A, B, C.
      stack.insert(stack.end(), node->children_.rbegin(), node->children_.rend());
    }
    order_valid_ = true;
  }
  return order_;
}

const std::vector<TreeNode*>& TreeView::Siblings(const TreeNode* node) const {
  return node->parent_ != nullptr ? node->parent_->children_ : roots_;
}

}  // namespace platform
