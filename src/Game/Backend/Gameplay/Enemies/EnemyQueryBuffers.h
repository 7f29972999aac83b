#pragma once

#include <memory>
#include <vector>

namespace Game {

class EnemyData;

using EnemyList = std::vector<std::shared_ptr<EnemyData>>;

// The lists the spatial queries fill, kept and reused so a query allocates nothing once its list
// has grown. Lists are handed out last-in-first-out: a blast's hits can kill an enemy whose own
// death blast queries again while the first list is still being walked, so each nesting level
// gets a list of its own.
class EnemyQueryBuffers {
public:
    // One list on loan; handed back (emptied) when the lease goes out of scope.
    class Lease {
    public:
        explicit Lease(EnemyQueryBuffers& owner) : _owner(&owner), _list(&owner.Take()) {}
        ~Lease() { _owner->GiveBack(*_list); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        EnemyList& List() { return *_list; }

    private:
        EnemyQueryBuffers* _owner;
        EnemyList* _list;
    };

    // Lists on loan right now (the nesting depth of the queries being walked).
    int InUse() const { return static_cast<int>(_inUse); }

private:
    EnemyList& Take() {
        if (_inUse == _lists.size()) _lists.push_back(std::make_unique<EnemyList>());
        EnemyList& list = *_lists[_inUse++];
        list.clear();
        return list;
    }
    // Leases are scoped, so the list given back is always the last one taken.
    void GiveBack(EnemyList& list) {
        list.clear();  // drops the references: a removed enemy's model is not kept alive here
        --_inUse;
    }

    std::vector<std::unique_ptr<EnemyList>> _lists;
    size_t _inUse = 0;
};

}  // namespace Game
