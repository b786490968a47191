/*
 * Turns scene and prefab data into trees of ObjectPlan without making any object. AddObjects walks
 * a list in which an item is an include, a change to an inherited plan or a new plan, and it
 * recurses with PlanObject and LayOver through prefabs and children. The prefab's values go in
 * first and the item that uses it is merged over them, so the outer file has the last word.
 * Everything nested in one call shares one Planner, with its loaded files and its depth count.
 */
#include "engine/scene/SceneFile.h"

#include <map>

#include "engine/base/Files.h"

namespace Quorvale {
namespace {

class Planner {
 public:
  // The first `inherited` plans come from a prefab, and an item of the same name changes them.
  void AddObjects(const Data& list, std::vector<ObjectPlan>& plans, std::size_t inherited = 0) {
    for (const Data& item : list.Items()) {
      if (const Data* include = item.Find("include")) {
        item.AllowOnly({"include", "with"});
        const Nesting nesting(*this, *include);
        Data included = File("scenes", *include);
        if (item.Has("with")) included.Substitute(item["with"]);
        // The count is passed on, so items of an included file can also change the prefab's
        // children.
        AddObjects(included, plans, inherited);
      } else if (ObjectPlan* namesake = FindNamesake(item, plans, inherited)) {
        LayOver(item, *namesake);
      } else {
        plans.push_back(PlanObject(item));
      }
    }
  }

  ObjectPlan PlanPrefab(Data prefab, const Data& arguments) {
    Data parameters = prefab.Optional("params");
    if (!arguments.IsNull()) {
      for (const Data& argument : arguments.Entries()) {
        // Checked before the merge, after which a misspelled argument would look like any other
        // parameter.
        if (!parameters.Has(argument.Key())) argument.Fail("the prefab has no such parameter");
      }
      parameters.Merge(arguments);
    }
    prefab.Substitute(parameters);
    return PlanObject(prefab);
  }

 private:
  // Stops a file that includes itself.
  struct Nesting {
    static constexpr int kDeepest = 16;

    // Includes and prefabs count together along one chain: sixteen levels pass and the seventeenth
    // fails. Files used side by side do not add up.
    Nesting(Planner& planner, const Data& where) : depth(++planner.depth_) {
      if (depth > kDeepest) where.Fail("includes itself");
    }
    ~Nesting() { --depth; }

    int& depth;
  };

  static ObjectPlan* FindNamesake(const Data& item, std::vector<ObjectPlan>& plans,
                                  std::size_t count) {
    // An item with a prefab of its own or without a name always makes a new object.
    for (std::size_t i = 0; i < count && item.Has("name") && !item.Has("prefab"); ++i) {
      if (plans[i].values.Get("name", "") == item["name"].Text()) return &plans[i];
    }
    return nullptr;
  }

  ObjectPlan PlanObject(const Data& item) {
    ObjectPlan plan;
    if (const Data* prefab = item.Find("prefab")) {
      const Nesting nesting(*this, *prefab);
      plan = PlanPrefab(File("prefabs", *prefab), item.Optional("with"));
    }
    LayOver(item, plan);
    return plan;
  }

  void LayOver(const Data& item, ObjectPlan& plan) {
    plan.values.Merge(item);
    // The size is taken before anything is added, so only the prefab's children can be changed by
    // name. Without a prefab it is 0, and two children of the same name stay two objects.
    AddObjects(item.Optional("children"), plan.children, plan.children.size());
  }

  const Data& File(const std::string& folder, const Data& name) {
    const std::string file = folder + "/" + name.Text() + ".yaml";
    // A map leaves its entries in place, so a returned reference outlasts the loading of further
    // files.
    if (!files_.contains(file)) {
      const std::optional<std::string> path = FindContent(file);
      if (!path) name.Fail("there is no " + file);
      files_[file] = Data::Load(*path);
    }
    return files_[file];
  }

  std::map<std::string, Data> files_;
  int depth_ = 0;
};

}  // namespace

std::vector<ObjectPlan> PlanObjects(const Data& list) {
  std::vector<ObjectPlan> plans;
  Planner().AddObjects(list, plans);
  return plans;
}

std::vector<ObjectPlan> PlanScene(const std::string& name) {
  return PlanObjects(Data::Load(ContentPath("scenes/" + name + ".yaml")));
}

Prefab Prefab::Load(const std::string& name) {
  return {Planner().PlanPrefab(Data::Load(ContentPath("prefabs/" + name + ".yaml")), {})};
}

}  // namespace Quorvale
