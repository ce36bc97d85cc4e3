// The tree-view stand-in: absolute depth-first order, parents and siblings.
#include "platform/tree.h"

#include <gtest/gtest.h>

namespace {

// Only the addresses serve, as distinct data pointers for the nodes; the values are never read.
int tags[8];

TEST(TreeViewTest, AbsoluteOrderIsDepthFirstWhateverTheOrderOfAdding) {
  platform::TreeView tree;
  platform::TreeNode* root = tree.Add(nullptr, &tags[0]);
  platform::TreeNode* a = tree.Add(root, &tags[1]);
  platform::TreeNode* b = tree.Add(root, &tags[2]);
  // Children added after their parent's later siblings still come right after the parent.
  platform::TreeNode* a1 = tree.Add(a, &tags[3]);
  platform::TreeNode* a2 = tree.Add(a, &tags[4]);
  platform::TreeNode* b1 = tree.Add(b, &tags[5]);

  ASSERT_EQ(tree.Count(), 6);
  // Indexes shift as nodes are added: b stood at 2 after root and a, and moved to 4 once a1 and a2
  // came in before it.
  const platform::TreeNode* expected[] = {root, a, a1, a2, b, b1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tree.Item(i), expected[i]) << "index " << i;
    EXPECT_EQ(expected[i]->AbsoluteIndex(), i);
  }
  // Indexes just outside 0 to 5 give null instead of failing.
  EXPECT_EQ(tree.Item(-1), nullptr);
  EXPECT_EQ(tree.Item(6), nullptr);

  EXPECT_EQ(a1->Parent(), a);
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_EQ(a1->GetPrevSibling(), nullptr);
  EXPECT_EQ(a1->GetNextSibling(), a2);
  EXPECT_EQ(a2->GetPrevSibling(), a1);
  // Siblings share a parent: b follows a2 in the absolute order but is no sibling of it.
  EXPECT_EQ(a2->GetNextSibling(), nullptr);
  EXPECT_EQ(a->GetNextSibling(), b);
  EXPECT_EQ(b1->Data(), &tags[5]);
}

TEST(TreeViewTest, EmptyAndClearedTreesHaveNoNodes) {
  platform::TreeView tree;
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(tree.Item(0), nullptr);
  // A null parent makes a top-level node, and null data is accepted, so Clear has one node to
  // remove.
  tree.Add(nullptr, nullptr);
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(tree.Item(0), nullptr);
}

}  // namespace
