#pragma once
// The create shape every node class shares: no-throw allocation, an initialiser, then autorelease; a failed
// initialiser releases the object again, so nothing leaks and the caller gets null.
#include <new>

// A new autoreleased T set up by init(T*); null when allocation or init fails.
template <class T, class Init>
T* makeNode(Init init) {
    T* node = new (std::nothrow) T();
    if (!node) return nullptr;
    if (!init(node)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

// A new autoreleased T set up by its own init(); null when that fails.
template <class T>
T* makeNode() {
    return makeNode<T>([](T* node) { return node->init(); });
}
