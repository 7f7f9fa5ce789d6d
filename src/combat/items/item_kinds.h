#pragma once
#include "combat/items/item.h"
#include "combat/items/pogo_stick.h"

// The footballer wolf's ball: flies its own arc until it bounces, then flies as any item.
class ProjectileCustom : public ProjectileAxe {
 public:
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<ProjectileCustom>(x, y); }
  void OnCreate() override;
  void OnFrame() override;
};

// A wolf's severed head, carrying its hat and hair; never mirrored.
class EnemyHead : public ProjectileAxe {
 public:
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<EnemyHead>(x, y); }
  int hat = -1, hair = -1;  // frames of the hat and hair sheets; -1 none
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
  void HashState(StateHasher& h) const override;
};

// A catalogue item that is thrown: flies like any flying item.
class ItemThrowable : public ProjectileAxe {
 public:
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<ItemThrowable>(x, y); }
  void OnCreate() override;
};

// A catalogue item that is swung: counts its swings and breaks like any weapon.
class ItemMelee : public PogoStick {
 public:
  ProjectileAxe& MakeAnother(double x, double y) const override { return eng::Create<ItemMelee>(x, y); }
  void OnCreate() override;
};
