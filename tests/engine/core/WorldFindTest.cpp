// Finding objects and components: by type, by name, in children and parents,
// with and without the inactive ones, always in scene order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using engine::Object;
using engine::World;

class Marker : public engine::Component {};
// Lets a search for Marker show that it also matches derived classes.
class SpecialMarker : public Marker {};

// The component part of this one does not start at its address.
struct Label {
    virtual ~Label() = default;
    int number = 7;
};
// Label has a virtual function and is listed first, so it takes the start of the object and Marker
// follows it. Going between a Component pointer and a LabelledMarker pointer thus changes the
// address.
class LabelledMarker : public Label, public Marker {};

// Turns a search result into object names in the order found, so that one comparison checks both
// the content and the scene order. An object found twice would be listed twice.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (const T* c : found)
        out.push_back(c->gameObject().name());
    return out;
}

// Gives a failed lookup a printable name, so a null result fails a comparison instead of being
// dereferenced.
std::string NameOf(const engine::Component* c) {
    return c ? c->gameObject().name() : "(none)";
}

// Shelf [Marker]
//   Jar [SpecialMarker]
//     Lid
//   Box (inactive) [Marker]
//     Key
// Attic (inactive) [Marker]
// Mould (template) [Marker]
class Find : public testing::Test {
  protected:
    Find() {
        shelf = world.CreateObject("Shelf");
        shelf->AddComponent<Marker>();
        jar = world.CreateObject("Jar", shelf);
        jar->AddComponent<SpecialMarker>();
        lid = world.CreateObject("Lid", jar);
        box = world.CreateObject("Box", shelf);
        box->AddComponent<Marker>();
        box->SetActive(false);
        // Key is not switched off itself. It counts as inactive because Box above it is.
        key = world.CreateObject("Key", box);
        attic = world.CreateObject("Attic");
        attic->AddComponent<Marker>();
        attic->SetActive(false);
        // A template lies outside the scene, so its Marker must stay out of the results even when
        // inactive objects are asked for.
        world.CreateTemplate("Mould")->AddComponent<Marker>();
    }

    // No test here destroys an object, so the raw pointers below stay good as long as this world
    // does.
    World world;
    Object* shelf;
    Object* jar;
    Object* lid;
    Object* box;
    Object* key;
    Object* attic;
};

TEST_F(Find, ByTypeIncludesSubclassesInSceneOrder) {
    EXPECT_EQ(Names(world.FindObjectsOfType<Marker>()), (std::vector<std::string>{"Shelf", "Jar"}));
    EXPECT_EQ(Names(world.FindObjectsOfType<Marker>(true)),
              (std::vector<std::string>{"Shelf", "Jar", "Box", "Attic"}));
    EXPECT_EQ(Names(world.FindObjectsOfType<SpecialMarker>()), (std::vector<std::string>{"Jar"}));
    EXPECT_EQ(NameOf(world.FindObjectOfType<Marker>()), "Shelf");
    EXPECT_EQ(NameOf(world.FindObjectOfType<SpecialMarker>()), "Jar");
}

TEST_F(Find, ByTypeFollowsActivation) {
    // Switching Shelf off takes Jar out as well, though Jar's own state is unchanged. Attic is
    // then the one active object with a Marker.
    shelf->SetActive(false);
    attic->SetActive(true);
    EXPECT_EQ(Names(world.FindObjectsOfType<Marker>()), (std::vector<std::string>{"Attic"}));
}

TEST_F(Find, ByNameSkipsInactiveObjectsUnlessAsked) {
    struct Case {
        const char* name;
        bool includeInactive;
        Object* expected;
    };
    const std::vector<Case> cases = {
        {"Lid", false, lid},        {"Key", false, nullptr}, {"Key", true, key},
        {"Attic", false, nullptr},  {"Attic", true, attic},  {"Mould", true, nullptr},
        {"Nowhere", true, nullptr},
    };
    for (const Case& c : cases) {
        // Key is missed by default because of its inactive parent and found on request. Mould is
        // missed even on request, since a template is not part of the scene.
        EXPECT_EQ(world.Find(c.name, c.includeInactive), c.expected)
            << c.name << (c.includeInactive ? " with inactive" : "");
    }
}

TEST_F(Find, InChildrenSearchesDepthFirstFromTheObjectItself) {
    EXPECT_EQ(NameOf(shelf->GetComponentInChildren<Marker>()), "Shelf");
    EXPECT_EQ(NameOf(shelf->GetComponentInChildren<SpecialMarker>()), "Jar");
    EXPECT_EQ(Names(shelf->GetComponentsInChildren<Marker>()),
              (std::vector<std::string>{"Shelf", "Jar"}));
    EXPECT_EQ(Names(shelf->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"Shelf", "Jar", "Box"}));
    // The starting object is held to the same rule as those below it: Box is inactive, so its own
    // Marker counts only on request.
    EXPECT_EQ(box->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(NameOf(box->GetComponentInChildren<Marker>(true)), "Box");
}

// The lookups remember what each type is; asked again and in any order they
// answer as at first, also for a class whose component part is not at its start.
TEST_F(Find, ByTypeAnswersTheSameWhenAskedAgain) {
    // Tag comes after Box among the children of Shelf, which puts it last in the expected scene
    // order.
    Object* tag = world.CreateObject("Tag", shelf);
    LabelledMarker* labelled = tag->AddComponent<LabelledMarker>();
    // The second round repeats the questions once the types are known, covering misses as well as
    // hits.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(tag->GetComponent<LabelledMarker>(), labelled);
        // The cast yields the address of the Marker part, which is not where the object starts.
        // The lookup has to return that same adjusted address.
        EXPECT_EQ(tag->GetComponent<Marker>(), static_cast<Marker*>(labelled));
        // Reading a member of Label shows that the pointer was shifted back to the start of the
        // object. With an unshifted one the read would land elsewhere.
        EXPECT_EQ(tag->GetComponent<LabelledMarker>()->number, 7);
        EXPECT_EQ(tag->GetComponent<SpecialMarker>(), nullptr);
        EXPECT_EQ(jar->GetComponent<LabelledMarker>(), nullptr);
        EXPECT_EQ(Names(world.FindObjectsOfType<Marker>()),
                  (std::vector<std::string>{"Shelf", "Jar", "Tag"}));
        EXPECT_EQ(Names(world.FindObjectsOfType<LabelledMarker>()),
                  (std::vector<std::string>{"Tag"}));
    }
}

TEST_F(Find, InParentsFindsTheNearestAncestor) {
    EXPECT_EQ(NameOf(lid->GetComponentInParent<Marker>()), "Jar");
    EXPECT_EQ(NameOf(lid->GetComponentInParent<SpecialMarker>()), "Jar");
    // The search begins at the object itself, so Jar finds its own SpecialMarker before Shelf is
    // reached.
    EXPECT_EQ(NameOf(jar->GetComponentInParent<Marker>()), "Jar");
    // Both Key and Box are inactive, hence the flag.
    EXPECT_EQ(NameOf(key->GetComponentInParent<Marker>(true)), "Box");
    EXPECT_EQ(NameOf(key->GetComponentInParent<SpecialMarker>(true)), "(none)");
}

TEST_F(Find, TransformFindsChildrenByPath) {
    EXPECT_EQ(shelf->transform().Find("Jar/Lid"), &lid->transform());
    EXPECT_EQ(shelf->transform().Find("Box/Key"), &key->transform());
    // A path names one level per part, starting below the transform asked. Lid is a grandchild of
    // Shelf, so its bare name finds nothing, while Box/Key above is found although inactive.
    EXPECT_EQ(shelf->transform().Find("Lid"), nullptr);
}

}  // namespace
